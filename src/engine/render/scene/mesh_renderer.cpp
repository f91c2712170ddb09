/*
 * Keeps the draw items of a mesh from frame to frame and remakes them when what they were made
 * from has changed. RefreshItems compares the recorded mesh, version, layer, materials and
 * settings with the present ones: a difference there remakes the items, while a moved transform
 * alone just updates their pose. Once they have gone unchanged for StillFrames, SettleItems adds
 * them to the still items, which they leave before they are altered or dropped.
 */
#include "engine/render/scene/mesh_renderer.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/pipeline/culling.h"
#include "engine/render/pipeline/frame_state.h"
#include "engine/render/scene/mesh_filter.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

REFLECT(MeshRenderer, Renderer) {}

MeshFilter* MeshRenderer::Filter() const {
    MeshFilter* found = filter.Get();
    // The filter found last is reused to spare a search. While none is held, each call searches
    // again, so one added later is found.
    if (found && !found->IsDestroying()) return found;
    found = GetComponent<MeshFilter>();
    // A filter on its way out draws nothing: it tells the renderer so as it goes.
    if (found && found->IsDestroying()) found = nullptr;
    filter = found;
    return found;
}

Bounds MeshRenderer::GetBounds() const {
    MeshFilter* meshFilter = Filter();
    Mesh* mesh = meshFilter ? meshFilter->SharedMesh() : nullptr;
    if (!mesh) return {GetTransform().Position(), Vector3::Zero()};
    return TransformBounds(mesh->GetBounds(), GetTransform().LocalToWorldMatrix());
}

bool MeshRenderer::ItemsMatch(const Mesh& mesh) const {
    if (mesh.Handle() != itemMesh || mesh.Version() != itemMeshVersion || Object().Layer() != itemLayer) return false;
    // A slot is drawn while the mesh has its submesh; one material with no slots at all is a mistake, said once.
    size_t drawn = static_cast<size_t>(std::min(mesh.SubMeshCount(), std::max(MaterialCount(), 1)));
    if (drawn != kept.materials.size()) return false;
    for (size_t slot = 0; slot < drawn; ++slot)
        if (SharedMaterial(static_cast<int>(slot)) != kept.materials[slot]) return false;
    // Items skip slots without a material, so each is checked by its own submesh, not by its place
    // in the list.
    for (const DrawItem& item : kept.items)
        if (item.block != BlockFor(item.submesh) || item.castShadows != CastShadows() ||
            item.receiveShadows != ReceiveShadows() || item.sortingOrder != SortingOrder())
            return false;
    return true;
}

void MeshRenderer::ForgetItems() {
    FrameState& frame = FrameState::Get();
    // The frame points at these items, so they must be out of its lists before the clear below
    // destroys them.
    for (DrawItem& item : kept.items) {
        frame.stillItems.Leave(item);
        frame.keptItems.Remove(item);
    }
    kept.items.clear();
    kept.materials.clear();
    itemMesh = {};
    offeredStill = false;
}

void MeshRenderer::MakeItems(Mesh& mesh) {
    ForgetItems();
    FrameState& frame = FrameState::Get();
    // Recorded before the index check, so that a mesh that fails it still matches at the next
    // refresh and isn't examined again until something changes.
    itemFrame = frame.frameNumber;
    itemMesh = mesh.Handle();
    itemMeshVersion = mesh.Version();
    itemWorldVersion = GetTransform().WorldVersion();
    itemLayer = Object().Layer();
    int badIndex = 0;
    if (!mesh.IndicesInRange(&badIndex)) {
        if (!reportedBadIndices)
            Log::Error(fmt::format("The mesh \"{}\" has the index {} but only {} vertices; it is not drawn",
                                   mesh.Name(), badIndex, mesh.VertexCount()),
                       this);
        reportedBadIndices = true;
        // Filled although nothing is drawn, because ItemsMatch compares this list with the slots;
        // left empty, it would force a remake at each refresh.
        kept.materials.resize(static_cast<size_t>(std::min(mesh.SubMeshCount(), std::max(MaterialCount(), 1))));
        for (size_t slot = 0; slot < kept.materials.size(); ++slot)
            kept.materials[slot] = SharedMaterial(static_cast<int>(slot));
        // Watched all the same, so that mending the mesh brings it back.
        frame.keptItems.SetUses(*this, kept.uses, mesh, kept.materials);
        return;
    }
    // Cleared here so that a mesh that is mended and then broken again is reported again.
    reportedBadIndices = false;
    const Matrix4x4& localToWorld = GetTransform().LocalToWorldMatrix();
    Bounds worldBounds = TransformBounds(mesh.GetBounds(), localToWorld);
    // With 3 submeshes and 2 materials, 2 are drawn; with no materials, submesh 0 is still tried
    // and so reaches the check below.
    int drawn = std::min(mesh.SubMeshCount(), std::max(MaterialCount(), 1));
    for (int submesh = 0; submesh < drawn; ++submesh) {
        Material* material = SharedMaterial(submesh);
        // A missing material is stored as well, to keep slots and entries in step and let
        // ItemsMatch notice when one is assigned.
        kept.materials.push_back(material);
        if (!material) {
            if (!reportedNoMaterial)
                Log::Error(fmt::format("The renderer of \"{}\" has no material for submesh {}; it is not drawn",
                                       Object().Name(), submesh),
                           this);
            reportedNoMaterial = true;
            continue;
        }
        kept.items.push_back(MakeItem(mesh, submesh, material, localToWorld, worldBounds));
    }
    // Only once the list is whole: the frame points at its items.
    for (DrawItem& item : kept.items)
        frame.keptItems.Add(item);
    frame.keptItems.SetUses(*this, kept.uses, mesh, kept.materials);
    if (!kept.items.empty()) frame.keptItems.Settle(*this);
}

void MeshRenderer::RefreshItems() {
    MeshFilter* meshFilter = Filter();
    Mesh* mesh = meshFilter ? meshFilter->SharedMesh() : nullptr;
    if (!mesh || mesh->VertexCount() == 0) {
        ForgetItems();
        // A mesh that is only empty for now is watched, so that filling it brings the items back.
        KeptItems& frameItems = FrameState::Get().keptItems;
        if (mesh)
            frameItems.SetUses(*this, kept.uses, *mesh, {});
        else
            frameItems.ClearUses(kept.uses);
        return;
    }
    // MakeItems takes up the current pose itself, so following the pose is needed only when all
    // else matches.
    if (!ItemsMatch(*mesh))
        MakeItems(*mesh);
    else if (GetTransform().WorldVersion() != itemWorldVersion)
        FollowPose(*mesh);
}

void MeshRenderer::FollowPose(const Mesh& mesh) {
    FrameState& frame = FrameState::Get();
    const Matrix4x4& localToWorld = GetTransform().LocalToWorldMatrix();
    const Bounds worldBounds = TransformBounds(mesh.GetBounds(), localToWorld);
    const bool hasVolume = HasVolume(localToWorld);
    for (DrawItem& item : kept.items) {
        // Each item leaves the still items before its matrix and bounds are overwritten, while it
        // is as it was when it joined.
        frame.stillItems.Leave(item);
        item.localToWorld = localToWorld;
        item.worldBounds = worldBounds;
        item.hasVolume = hasVolume;
    }
    itemWorldVersion = GetTransform().WorldVersion();
    // Moving restarts the wait in SettleItems, so a renderer that moves every frame is never
    // offered as still.
    itemFrame = frame.frameNumber;
    offeredStill = false;
    if (!kept.items.empty()) frame.keptItems.Settle(*this);
}

bool MeshRenderer::SettleItems() {
    FrameState& frame = FrameState::Get();
    if (offeredStill || kept.items.empty()) return true;
    // Counted from the frame in which the items were last made or moved: if StillFrames were 10,
    // items from frame 100 would join at frame 110. False means that the wait isn't over.
    if (frame.frameNumber < itemFrame + StillItems::StillFrames) return false;
    offeredStill = true;
    for (DrawItem& item : kept.items)
        frame.stillItems.Join(item);
    return true;
}

void MeshRenderer::OnCreated() {
    // Paired with TakeBack in OnDestroy; room is asked for at least one material, even when none
    // is set yet.
    FrameState::Get().keptItems.Lend(kept, static_cast<size_t>(std::max(MaterialCount(), 1)));
}

void MeshRenderer::OnEnable() {
    Renderer::OnEnable();
    GetTransform().Track(TransformTracker::Drawing);
    FrameState::Get().keptItems.Follow(*this);
    // OnDisable dropped the items, so they have to be made afresh.
    MarkChanged();
}

void MeshRenderer::OnDisable() {
    GetTransform().Untrack(TransformTracker::Drawing);
    FrameState::Get().keptItems.StopFollowing(*this);
    ForgetItems();
    FrameState::Get().keptItems.ClearUses(kept.uses);
    Renderer::OnDisable();
}

void MeshRenderer::OnDestroy() {
    // The items must be out of the frame's lists before their storage is given back; with none
    // left from OnDisable, this loops over nothing.
    ForgetItems();
    FrameState::Get().keptItems.TakeBack(kept);
    Renderer::OnDestroy();
}

} // namespace engine
