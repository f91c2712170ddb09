#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/paths/bezier_path.h"
#include "engine/paths/vertex_path.h"
#include "engine/scene/transform.h"

namespace octolane {

/// How the part of the path that a bent object covers is measured; only normalised path time is offered.
enum class SegmentSpace : int32_t { Normalized = 0, PathSpace = 1 };
/// Where the lateral offset of a bent object comes from.
enum class OriginMapping : int32_t { Self = 0, Parent = 1, Path = 2 };
/// The source axis stretched along the path; only the local Z axis is offered.
enum class AxisMapping : int32_t { Z = 0 };

/// The part of a path, in normalised path time, that a bent object covers.
struct SegmentMapping {
    float start = 0;  ///< Path time where the object's start lies.
    float length = 1; ///< Path time that the object's depth spans; beyond 1 it repeats end to end.
};

/// The source axis of a bent object and what is done to its points before they are mapped.
struct SourceMapping {
    engine::Vector3 start;
    engine::Vector3 end;
    engine::Vector3 multiply = engine::Vector3::One(); ///< Component-wise factor, for mirroring.
    engine::Vector3 offset;
};

/// How an object is laid along a Bezier path: which part of the path, which of its axes, and mirrored or not.
struct PathMapping {
    engine::Ref<engine::BezierPath> path;
    SegmentSpace segmentSpace = SegmentSpace::Normalized;
    SegmentMapping segmentMapping;
    OriginMapping originMapping = OriginMapping::Self;
    AxisMapping axisMapping = AxisMapping::Z;
    bool mirrorX = false;
    bool mirrorY = false;

    /// The source axis over the depth of the bounds (in the object's space) and the lateral offset.
    void GetSourceMapping(const engine::Transform& transform, const engine::Bounds& bounds,
                          SourceMapping& sourceMapping) const;
    void GetSegmentMapping(const engine::Transform& transform, const engine::Bounds& bounds,
                           SegmentMapping& mapping) const;
    const engine::VertexPath& vertexPath() const { return path->Path(); }
    bool segmentSpaceIsNormalized() const { return segmentSpace == SegmentSpace::Normalized; }
};

} // namespace octolane
