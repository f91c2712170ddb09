#pragma once

#include <span>
#include <vector>

#include "engine/paths/vertex_path.h"
#include "engine/render/resources/mesh.h"
#include "tracks/paths/path_mapping.h"

namespace octolane {

/// Bends points and meshes along a sampled path: the source's depth is stretched over a part of the path and its
/// cross-section turned with the path's direction, relative to the path's first point.
namespace BendOnPathUtil {

/// A new mesh, the source bent; `invertFaces` reverses every triangle's winding.
engine::Mesh& GenerateMesh(const engine::Mesh& mesh, const engine::VertexPath& vertexPath,
                           const SourceMapping& sourceMapping, const SegmentMapping& segmentMapping,
                           engine::Vector3 offset, bool invertFaces);
/// Bends the points in place; `orientations`, when given, receives the path's direction at each point.
void DeformVertices(std::span<engine::Vector3> vertices, std::vector<engine::Vector3>* orientations,
                    const engine::VertexPath& vertexPath, const SourceMapping& sourceMapping,
                    const SegmentMapping& segmentMapping, engine::Vector3 offset);

} // namespace BendOnPathUtil
} // namespace octolane
