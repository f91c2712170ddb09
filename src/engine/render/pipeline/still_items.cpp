/*
 * Sorts resting items into merged geometry, one set for shadow casters and one batch for each
 * pairing of material and shadow receiving, and turns what a pass shows into a few draw items. An
 * item can be in the caster set, in a batch, in both or in neither, and its `stillCaster`,
 * `stillBatch` and `stillMember` record which. The Show methods answer false for an item that is
 * not merged in that role, so that the caller can tell it still needs its own draw.
 */
#include "engine/render/pipeline/still_items.h"

#include "engine/render/gl/gpu.h"
#include "engine/render/pipeline/kept_items.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"

namespace engine {

bool StillItems::Merges() { return gpu::Ready(); }

void StillItems::Join(DrawItem& item) {
    // Resting comes before the checks, so it happens even for items that cannot be merged.
    kept.Rest(item);
    if (!Merges() || !item.hasVolume || item.mesh->IsDynamic()) return;
    // The two roles are tested apart, so joining again adds only the role that is lacking.
    if (item.castShadows && item.stillCaster < 0) item.stillCaster = casters.Add(item);
    // What a property block changes, or what instancing is off for, keeps its own draw.
    if (item.block || !item.material->EnableInstancing() || item.stillBatch >= 0) return;
    // A batch is drawn with one material and one shadow setting, so both must match; two items of
    // one material that differ in `receiveShadows` land in two batches.
    size_t found = 0;
    while (found < batches.size() &&
           (batches[found].material.Get() != item.material || batches[found].receiveShadows != item.receiveShadows))
        ++found;
    if (found == batches.size()) {
        batches.emplace_back();
        batches.back().material = item.material;
        batches.back().receiveShadows = item.receiveShadows;
    }
    // The place in `batches` serves as a lasting handle, because batches are only ever appended
    // here, even when one runs empty.
    item.stillBatch = static_cast<int>(found);
    item.stillMember = batches[found].geometry.Add(item);
}

void StillItems::Leave(DrawItem& item) {
    kept.Stir(item);
    if (item.stillCaster >= 0) casters.Remove(item.stillCaster);
    if (item.stillBatch >= 0) batches[static_cast<size_t>(item.stillBatch)].geometry.Remove(item.stillMember);
    // With all three at -1, a second Leave removes nothing from the geometry.
    item.stillCaster = item.stillBatch = item.stillMember = -1;
}

void StillItems::BeginPass() {
    casters.BeginPass();
    for (Batch& batch : batches)
        batch.geometry.BeginPass();
}

bool StillItems::ShowCaster(const DrawItem& item) {
    if (item.stillCaster < 0) return false;
    casters.Show(item.stillCaster);
    return true;
}

bool StillItems::Show(const DrawItem& item) {
    if (item.stillBatch < 0) return false;
    batches[static_cast<size_t>(item.stillBatch)].geometry.Show(item.stillMember);
    return true;
}

const DrawItem* StillItems::FinishCasters() {
    if (!casters.AnyShown()) return nullptr;
    castersItem = {};
    castersItem.mesh = &casters.ShownMesh("Still Casters");
    castersItem.worldBounds = castersItem.mesh->GetBounds();
    return &castersItem;
}

// The pointers handed out lead into `batches`, so they hold only until a Join appends a batch,
// which may move the vector's storage, and their contents until the next call.
void StillItems::FinishOpaque(std::vector<const DrawItem*>& opaque) {
    for (Batch& batch : batches) {
        Material* material = batch.material.Get();
        if (!batch.geometry.AnyShown() || !material) continue;
        DrawItem& item = batch.item;
        item = {};
        item.mesh = &batch.geometry.ShownMesh("Still Items");
        item.material = material;
        item.receiveShadows = batch.receiveShadows;
        item.worldBounds = item.mesh->GetBounds();
        item.queue = material->RenderQueue();
        opaque.push_back(&item);
    }
}

int StillItems::BatchedCount() const {
    int count = 0;
    for (const Batch& batch : batches)
        count += batch.geometry.MemberCount();
    return count;
}

} // namespace engine
