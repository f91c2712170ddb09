#include "engine/render/scene/mesh_renderer.h"

#include <fmt/format.h>

#include "engine/core/log.h"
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

void MeshRenderer::Collect(DrawList& list) {
    MeshFilter* meshFilter = Filter();
    Mesh* mesh = meshFilter ? meshFilter->SharedMesh() : nullptr;
    if (!mesh || mesh->VertexCount() == 0) return;
    int badIndex = 0;
    if (!mesh->IndicesInRange(&badIndex)) {
        if (!reportedBadIndices)
            Log::Error(fmt::format("The mesh \"{}\" has the index {} but only {} vertices; it is not drawn",
                                   mesh->Name(), badIndex, mesh->VertexCount()),
                       this);
        reportedBadIndices = true;
        return;
    }
    reportedBadIndices = false;
    const Matrix4x4& localToWorld = GetTransform().LocalToWorldMatrix();
    Bounds worldBounds = TransformBounds(mesh->GetBounds(), localToWorld);
    // A submesh past the material list is left bare; a list with no material at all is a mistake.
    int drawn = std::min(mesh->SubMeshCount(), std::max(MaterialCount(), 1));
    for (int submesh = 0; submesh < drawn; ++submesh) {
        Material* material = SharedMaterial(submesh);
        if (!material) {
            if (!reportedNoMaterial)
                Log::Error(fmt::format("The renderer of \"{}\" has no material for submesh {}; it is not drawn",
                                       Object().Name(), submesh),
                           this);
            reportedNoMaterial = true;
            continue;
        }
        list.Add(MakeItem(*mesh, submesh, material, localToWorld, worldBounds));
    }
}

} // namespace engine
