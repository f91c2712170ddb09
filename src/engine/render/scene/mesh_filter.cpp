/*
 * Points a filter at a mesh, shared or cloned on demand, and tells the object's MeshRenderer after
 * each change so that it looks again.
 */
#include "engine/render/scene/mesh_filter.h"

#include "engine/render/scene/mesh_renderer.h"
#include "engine/scene/world.h"

namespace engine {

REFLECT(MeshFilter, Component) { FIELDS(sharedMesh); }

void MeshFilter::SetSharedMesh(Mesh* mesh) {
    sharedMesh = mesh;
    MeshChanged();
}

Mesh* MeshFilter::GetMesh() {
    Mesh* shared = sharedMesh.Get();
    if (!shared) return nullptr;
    // The shared mesh is already this filter's clone, so it is returned rather than cloned again.
    if (ownMesh && ownMesh.Get() == shared) return shared;
    Mesh& clone = Mesh::Create(*shared);
    clone.SetName(shared->Name() + " (Instance)");
    ownMesh = clone;
    sharedMesh = clone;
    MeshChanged();
    return &clone;
}

void MeshFilter::MeshChanged() {
    if (auto* renderer = GetComponent<MeshRenderer>()) renderer->MarkChanged();
}

void MeshFilter::OnDestroy() {
    if (Mesh* clone = ownMesh.Get()) Destroy(*clone);
    MeshChanged();
}

} // namespace engine
