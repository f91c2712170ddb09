/*
 * Translates the mapping settings into the values that the bending code consumes. The source
 * mapping is derived from the bounds, the mirror flags and the origin choice, while the segment is
 * handed over as set. Both methods throw std::logic_error on an axis or segment space they do not
 * handle, before writing any output.
 */
#include "tracks/paths/path_mapping.h"

#include <stdexcept>

namespace octolane {

void PathMapping::GetSourceMapping(const engine::Transform& transform, const engine::Bounds& bounds,
                                   SourceMapping& sourceMapping) const {
    if (axisMapping != AxisMapping::Z) throw std::logic_error("Only the Z axis mapping is implemented");
    sourceMapping.start = {0, 0, bounds.Min().z};
    sourceMapping.end = {0, 0, bounds.Max().z};
    sourceMapping.multiply = {mirrorX ? -1.0f : 1.0f, mirrorY ? -1.0f : 1.0f, 1};
    // Self keeps 0. Path measures in world x, so an object at 5 with a path starting at 2 gets 3;
    // this choice also needs the path to be set, because vertexPath dereferences it.
    float lateral = 0;
    if (originMapping == OriginMapping::Parent) lateral = transform.LocalPosition().x;
    if (originMapping == OriginMapping::Path) lateral = transform.Position().x - vertexPath().FirstPoint().x;
    sourceMapping.offset = {lateral, 0, 0};
}

void PathMapping::GetSegmentMapping(const engine::Transform&, const engine::Bounds&, SegmentMapping& mapping) const {
    if (!segmentSpaceIsNormalized()) throw std::logic_error("Only the normalized segment space is implemented");
    mapping = segmentMapping;
}

REFLECT_ENUM(SegmentSpace, Normalized, PathSpace)
REFLECT_ENUM(OriginMapping, Self, Parent, Path)
REFLECT_ENUM(AxisMapping, Z)
REFLECT_STRUCT(SegmentMapping) { FIELDS(start, length); }
REFLECT_STRUCT(SourceMapping) { FIELDS(start, end, multiply, offset); }
REFLECT_STRUCT(PathMapping) {
    FIELDS(path, segmentSpace, segmentMapping, originMapping, axisMapping, mirrorX, mirrorY);
}

} // namespace octolane
