#include "engine/render/scene/mesh_renderer.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/pipeline/frame_state.h"
#include "engine/render/scene/mesh_filter.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

REFLECT(MeshRenderer, Renderer) {}

MeshFilter* MeshRenderer::Filter() const {
    MeshFilter* found = filter.Get();
    if (found && !found->IsDestroying()) return found;
    found = GetComponent<MeshFilter>();
    filter = found;
    return found;
}

Bounds MeshRenderer::GetBounds() const {
    MeshFilter* meshFilter = Filter();
    Mesh* mesh = meshFilter ? meshFilter->SharedMesh() : nullptr;
    if (!mesh) return {GetTransform().Position(), Vector3::Zero()};
    return TransformBounds(mesh->GetBounds(), GetTransform().LocalToWorldMatrix());
}

bool MeshRenderer::ItemsHold(const Mesh& mesh) const {
    if (mesh.Handle() != itemMesh || mesh.Version() != itemMeshVersion ||
        GetTransform().WorldVersion() != itemWorldVersion || Object().Layer() != itemLayer)
        return false;
    // A slot is drawn while the mesh has its submesh; one material with no slots at all is a mistake, said once.
    size_t drawn = static_cast<size_t>(std::min(mesh.SubMeshCount(), std::max(MaterialCount(), 1)));
    if (drawn != itemMaterials.size()) return false;
    for (size_t slot = 0; slot < drawn; ++slot)
        if (SharedMaterial(static_cast<int>(slot)) != itemMaterials[slot]) return false;
    for (const DrawItem& item : items)
        if (item.block != BlockFor(item.submesh) || item.castShadows != CastShadows() ||
            item.receiveShadows != ReceiveShadows() || item.sortingOrder != SortingOrder())
            return false;
    return true;
}

void MeshRenderer::ForgetItems() {
    for (DrawItem& item : items)
        FrameState::Get().stillItems.Leave(item);
    items.clear();
    itemMaterials.clear();
    itemMesh = {};
    offeredStill = false;
}

void MeshRenderer::MakeItems(Mesh& mesh) {
    ForgetItems();
    itemFrame = FrameState::Get().frameNumber;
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
        itemMaterials.resize(static_cast<size_t>(std::min(mesh.SubMeshCount(), std::max(MaterialCount(), 1))));
        for (size_t slot = 0; slot < itemMaterials.size(); ++slot)
            itemMaterials[slot] = SharedMaterial(static_cast<int>(slot));
        return;
    }
    reportedBadIndices = false;
    const Matrix4x4& localToWorld = GetTransform().LocalToWorldMatrix();
    Bounds worldBounds = TransformBounds(mesh.GetBounds(), localToWorld);
    int drawn = std::min(mesh.SubMeshCount(), std::max(MaterialCount(), 1));
    for (int submesh = 0; submesh < drawn; ++submesh) {
        Material* material = SharedMaterial(submesh);
        itemMaterials.push_back(material);
        if (!material) {
            if (!reportedNoMaterial)
                Log::Error(fmt::format("The renderer of \"{}\" has no material for submesh {}; it is not drawn",
                                       Object().Name(), submesh),
                           this);
            reportedNoMaterial = true;
            continue;
        }
        items.push_back(MakeItem(mesh, submesh, material, localToWorld, worldBounds));
    }
}

void MeshRenderer::Collect(DrawList& list) {
    MeshFilter* meshFilter = Filter();
    Mesh* mesh = meshFilter ? meshFilter->SharedMesh() : nullptr;
    if (!mesh || mesh->VertexCount() == 0) {
        if (!items.empty()) ForgetItems();
        return;
    }
    if (!ItemsHold(*mesh)) MakeItems(*mesh);
    FrameState& frame = FrameState::Get();
    if (!offeredStill && frame.frameNumber >= itemFrame + StillItems::StillFrames) {
        offeredStill = true;
        for (DrawItem& item : items)
            frame.stillItems.Join(item);
    }
    for (DrawItem& item : items)
        list.Refer(item);
}

void MeshRenderer::OnDisable() {
    Renderer::OnDisable();
    ForgetItems();
}

} // namespace engine
