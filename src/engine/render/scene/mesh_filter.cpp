#include "engine/render/scene/mesh_filter.h"

#include "engine/scene/world.h"

namespace engine {

REFLECT(MeshFilter, Component) { FIELDS(sharedMesh); }

Mesh* MeshFilter::GetMesh() {
    Mesh* shared = sharedMesh.Get();
    if (!shared) return nullptr;
    if (ownMesh && ownMesh.Get() == shared) return shared;
    Mesh& clone = Mesh::Create(*shared);
    clone.SetName(shared->Name() + " (Instance)");
    ownMesh = clone;
    sharedMesh = clone;
    return &clone;
}

void MeshFilter::OnDestroy() {
    if (Mesh* clone = ownMesh.Get()) Destroy(*clone);
}

} // namespace engine
