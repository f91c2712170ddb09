/*
 * Keeps a renderer's materials, property blocks and flags, and turns them into draw items. The
 * setters here store their value and then call MarkChanged, which tells the frame's kept items to
 * make this renderer's again, if it keeps any and is active. MakeItem is the shared step that
 * fills an item, looking up the block through BlockFor. Enabling and disabling add the renderer to
 * the frame's state and take it out.
 */
#include "engine/render/scene/renderer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/pipeline/culling.h"
#include "engine/render/pipeline/frame_state.h"
#include "engine/scene/world.h"

namespace engine {

REFLECT(Renderer, Component) { FIELDS(materials, castShadows, receiveShadows, sortingOrder); }

Material* Renderer::SharedMaterial(int slot) const {
    return slot >= 0 && static_cast<size_t>(slot) < materials.size() ? materials[static_cast<size_t>(slot)].Get()
                                                                     : nullptr;
}

void Renderer::SetSharedMaterial(Material* material) {
    // Only slot 0 is written; any further slots keep their materials.
    if (materials.empty()) materials.resize(1);
    materials[0] = material;
    MarkChanged();
}

namespace {

// The largest size_t, so a plain check against blocks.size() also turns it away.
constexpr size_t NoBlock = static_cast<size_t>(-1);

/// Where a slot's block is kept: [0] for every slot (slot -1), [1 + slot] for one; NoBlock below -1.
size_t BlockIndex(int slot) {
    // Slot -1 gives 0, slot 2 gives 3, and slot -5 gives NoBlock.
    if (slot < -1) return NoBlock;
    return slot < 0 ? 0 : static_cast<size_t>(slot) + 1;
}

} // namespace

std::vector<Material*> Renderer::SharedMaterials() const {
    std::vector<Material*> result;
    result.reserve(materials.size());
    for (const Ref<Material>& material : materials)
        result.push_back(material.Get());
    return result;
}

void Renderer::SetSharedMaterials(std::span<Material* const> values) {
    materials.assign(values.begin(), values.end());
    MarkChanged();
}

// Puts the clone into the slot itself, so that drawing and SharedMaterial use it from then on. A
// slot out of range or empty gives nullptr and clones nothing.
Material* Renderer::GetMaterial(int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= materials.size()) return nullptr;
    Material* shared = materials[static_cast<size_t>(slot)].Get();
    if (!shared) return nullptr;
    if (ownMaterials.size() < materials.size()) ownMaterials.resize(materials.size());
    Ref<Material>& own = ownMaterials[static_cast<size_t>(slot)];
    // The slot still holds the clone made earlier. If another material has been assigned since,
    // the two differ and that one is cloned in turn.
    if (own && own.Get() == shared) return shared;
    Material& clone = Material::Create(*shared);
    clone.SetName(shared->Name() + " (Instance)");
    own = clone;
    materials[static_cast<size_t>(slot)] = clone;
    MarkChanged();
    return &clone;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) { SetPropertyBlock(block, -1); }

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int slot) {
    size_t index = BlockIndex(slot);
    // Must come before the resize: NoBlock + 1 wraps round to 0 and would empty the list.
    if (index == NoBlock) return;
    if (blocks.size() <= index) blocks.resize(index + 1);
    blocks[index] = block.Properties();
    // Items from MakeItem point into blocks, and the resize above may have moved its elements.
    MarkChanged();
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const { GetPropertyBlock(block, -1); }

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int slot) const {
    size_t index = BlockIndex(slot);
    // Covers both a slot never set and NoBlock; the caller's block is cleared so that no old
    // values stay in it.
    if (index >= blocks.size()) {
        block.Clear();
        return;
    }
    block.Assign(blocks[index]);
}

bool Renderer::HasPropertyBlock() const {
    return std::any_of(blocks.begin(), blocks.end(), [](const MaterialProperties& b) { return !b.Empty(); });
}

// A slot's own block replaces the whole renderer's rather than merging with it. An empty one
// counts as absent, so setting an empty block on slot 2 brings back the block at [0].
const MaterialProperties* Renderer::BlockFor(int slot) const {
    size_t index = BlockIndex(slot);
    if (index < blocks.size() && !blocks[index].Empty()) return &blocks[index];
    if (!blocks.empty() && !blocks[0].Empty()) return &blocks[0];
    return nullptr;
}

DrawItem Renderer::MakeItem(Mesh& mesh, int submesh, Material* material, const Matrix4x4& localToWorld,
                            const Bounds& worldBounds) const {
    DrawItem item;
    item.mesh = &mesh;
    item.submesh = submesh;
    item.material = material;
    // The submesh number serves as the slot number here.
    item.block = BlockFor(submesh);
    item.localToWorld = localToWorld;
    item.worldBounds = worldBounds;
    item.renderer = this;
    item.sortingOrder = sortingOrder;
    item.sequence = Sequence();
    item.castShadows = castShadows;
    item.receiveShadows = receiveShadows;
    item.hasVolume = HasVolume(localToWorld);
    item.layer = Object().Layer();
    return item;
}

void Renderer::SetCastShadows(bool value) {
    castShadows = value;
    MarkChanged();
}

void Renderer::SetSortingOrder(int value) {
    sortingOrder = value;
    MarkChanged();
}

void Renderer::MarkChanged() {
    // Without an active slot the frame does not hold this renderer, so there is nothing to tell
    // it.
    if (activeSlot >= 0 && KeepsItems()) FrameState::Get().keptItems.Changed(*this);
}

void Renderer::OnEnable() { FrameState::Get().AddRenderer(*this); }

void Renderer::OnDisable() { FrameState::Get().RemoveRenderer(*this); }

// Destroys only the clones GetMaterial made; materials assigned from outside may be shared and are
// left alone.
void Renderer::OnDestroy() {
    for (Ref<Material>& own : ownMaterials)
        if (Material* clone = own.Get()) Destroy(*clone);
}

// Absolute values make each axis add its full reach, whatever its sign. Extents (1, 2, 0) turned
// 90 degrees about z become (2, 1, 0).
Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix) {
    Vector3 center = matrix.MultiplyPoint3x4(local.center);
    Vector3 extents;
    for (int row = 0; row < 3; ++row)
        extents[row] = std::fabs(matrix(row, 0)) * local.extents.x + std::fabs(matrix(row, 1)) * local.extents.y +
                       std::fabs(matrix(row, 2)) * local.extents.z;
    return {center, extents};
}

} // namespace engine
