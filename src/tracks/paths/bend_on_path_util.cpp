/*
 * Maps points from a straight source axis onto a path. Each point is split into a part along the
 * axis, which picks a place on the path, and a part across it, which is turned to the path's
 * direction there. GenerateMesh runs a copy of a mesh's vertices through DeformVertices and
 * rebuilds the rest of the mesh around them.
 */
#include "tracks/paths/bend_on_path_util.h"

#include <algorithm>
#include <cmath>

#include "engine/math/quaternion.h"

namespace octolane::BendOnPathUtil {

using engine::Vector3;

namespace {

/// How far along the repeated path a source depth lies: whole repetitions and the path time within the last one.
struct PathPlace {
    float repetitions = 0;
    float time = 0;
};

// Splits a mapped depth: 2.25 gives 2 repetitions and time 0.25, while exactly 2 gives 1
// repetition and time 1. Zero stays at the start of the path.
PathPlace PlaceOf(float mapped) {
    float repetitions = std::floor(mapped);
    float time = mapped - repetitions;
    // The far end of a repetition is its own end, not the next one's start: its direction is the path's last.
    if (time == 0 && repetitions > 0) {
        repetitions -= 1;
        time = 1;
    }
    return {repetitions, time};
}

} // namespace

void DeformVertices(std::span<Vector3> vertices, std::vector<Vector3>* orientations,
                    const engine::VertexPath& vertexPath, const SourceMapping& sourceMapping,
                    const SegmentMapping& segmentMapping, Vector3 offset) {
    const Vector3 axis = sourceMapping.end - sourceMapping.start;
    const float depth = axis.Magnitude();
    const Vector3 axisDirection = axis.Normalized();
    const Vector3 firstPoint = vertexPath.FirstPoint();
    const Vector3 startToEnd = vertexPath.StartToEnd();
    if (orientations) orientations->assign(vertices.size(), Vector3{});
    for (size_t i = 0; i < vertices.size(); ++i) {
        // Mirroring and the lateral offset come before the split, so the offset ends up in the
        // radial part and turns with the path.
        const Vector3 q = Vector3::Scale(sourceMapping.multiply, vertices[i]) + sourceMapping.offset;
        const Vector3 along = Vector3::Project(q, axisDirection);
        const Vector3 radial = q - along;
        // A source without depth lies wholly at its start.
        const float share = depth > 0 ? Vector3::Distance(along, sourceMapping.start) / depth : 0;
        // With a segment start of 0.5 and a length of 2, a point halfway along the source maps to
        // 1.5: one whole repetition, then time 0.5.
        const PathPlace place = PlaceOf(segmentMapping.start + share * segmentMapping.length);
        const Vector3 point = vertexPath.PointAtTime(place.time, engine::EndOfPathInstruction::Stop);
        const Vector3 direction = vertexPath.DirectionAtTime(place.time, engine::EndOfPathInstruction::Stop);
        if (orientations) (*orientations)[i] = direction;
        const engine::Quaternion turn = engine::Quaternion::FromToRotation(axisDirection, direction);
        // Each whole repetition shifts the point by the path's start-to-end vector, which joins
        // the copies end to end. Subtracting the source offset undoes the shift made above: where
        // the path runs along the axis the two cancel, and in a bend the object swings round at
        // that lateral distance.
        vertices[i] =
            startToEnd * place.repetitions + (point - firstPoint) + turn * radial + offset - sourceMapping.offset;
    }
}

engine::Mesh& GenerateMesh(const engine::Mesh& mesh, const engine::VertexPath& vertexPath,
                           const SourceMapping& sourceMapping, const SegmentMapping& segmentMapping, Vector3 offset,
                           bool invertFaces) {
    engine::Mesh& curved = engine::Mesh::Create(mesh.Name() + " (curved)");
    std::vector<Vector3> vertices = mesh.Vertices();
    DeformVertices(vertices, nullptr, vertexPath, sourceMapping, segmentMapping, offset);
    curved.SetVertices(vertices);
    if (!mesh.Uvs().empty()) curved.SetUvs(mesh.Uvs());
    if (!mesh.Colors().empty()) curved.SetColors(mesh.Colors());
    std::vector<int> triangles = mesh.Triangles();
    // Reversing the whole index list flips each triangle as well as their order: 0 1 2 3 4 5
    // becomes 5 4 3 2 1 0.
    if (invertFaces) std::reverse(triangles.begin(), triangles.end());
    curved.SetTriangles(triangles);
    // Has to follow the vertices and triangles, since normals depend on both the bent shape and
    // the winding.
    curved.RecalculateNormals();
    return curved;
}

} // namespace octolane::BendOnPathUtil
