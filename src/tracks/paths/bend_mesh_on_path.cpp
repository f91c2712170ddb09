/*
 * Makes a bent copy of a mesh and hands it to the object's mesh filter. While enabled, the
 * component listens to an event shared by all Bezier paths and rebuilds when its own path is the
 * one that changed. The path mapping supplies the source axis and the path segment, and
 * BendOnPathUtil does the bending.
 */
#include "tracks/paths/bend_mesh_on_path.h"

#include "engine/core/log.h"
#include "engine/render/scene/mesh_filter.h"
#include "tracks/paths/bend_on_path_util.h"

namespace octolane {

void BendMeshOnPath::OnEnable() { engine::BezierPath::AnyPathUpdated().Add(this, &BendMeshOnPath::PathUpdated); }

void BendMeshOnPath::OnDisable() { engine::BezierPath::AnyPathUpdated().Remove(this, &BendMeshOnPath::PathUpdated); }

void BendMeshOnPath::PathUpdated(engine::BezierPath& path) {
    // The event does not single out a path, so the sender is compared by address.
    if (&path == pathMapping.path.Get()) GenerateMesh();
}

void BendMeshOnPath::GenerateMesh() {
    if (!mesh) {
        engine::Log::Warning("No Original Mesh", this);
        return;
    }
    if (!pathMapping.path) {
        engine::Log::Warning("No path selected", this);
        return;
    }
    auto* filter = GetComponent<engine::MeshFilter>();
    // Checked before the bending, so that no mesh is created when there is no filter to show it.
    if (!filter) return;
    SourceMapping source;
    SegmentMapping segment;
    pathMapping.GetSourceMapping(GetTransform(), mesh->GetBounds(), source);
    pathMapping.GetSegmentMapping(GetTransform(), mesh->GetBounds(), segment);
    engine::Mesh& bent =
        BendOnPathUtil::GenerateMesh(*mesh, pathMapping.vertexPath(), source, segment, {}, invertFaces);
    workMesh = &bent;
    filter->SetSharedMesh(&bent);
}

REFLECT(BendMeshOnPath, engine::Component) { FIELDS(mesh, pathMapping, invertFaces, workMesh); }

} // namespace octolane
