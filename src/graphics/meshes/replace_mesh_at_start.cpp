/*
 * Puts a random mesh from the pool on the object's mesh filter, in the wake or the start phase as
 * replaceOn selects.
 */
#include "graphics/meshes/replace_mesh_at_start.h"

#include "engine/render/scene/mesh_filter.h"
#include "engine/scene/scene_object.h"

namespace octolane {

void ReplaceMeshAtStart::ReplaceMesh() {
    auto* filter = Object().GetComponent<engine::MeshFilter>();
    if (!filter) return;
    // When the pool returns null, the filter keeps the mesh it already has.
    if (engine::Mesh* mesh = meshPool->GetRandomMesh()) filter->SetSharedMesh(mesh);
}

void ReplaceMeshAtStart::OnWake() {
    if (replaceOn == ReplaceMeshMode::WakePhase) ReplaceMesh();
}

void ReplaceMeshAtStart::OnStart() {
    if (replaceOn == ReplaceMeshMode::StartPhase) ReplaceMesh();
}

REFLECT_ENUM(ReplaceMeshMode, WakePhase, StartPhase)
REFLECT(ReplaceMeshAtStart, engine::Component) { FIELDS(replaceOn, meshPool); }

} // namespace octolane
