#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/paths/spline_solvers.h"
#include "engine/scene/transform.h"

namespace octolane {

/// A smooth curve through a list of nodes, optionally in an object's space, sampled by parameter or at constant
/// speed, with the direction of travel at any place.
class PathSpline {
public:
    /// Two nodes or straight lines give straight segments, three a quadratic Bezier, four a cubic, more a
    /// Catmull-Rom curve. Nodes are in the transform's space when one is given.
    PathSpline(std::vector<engine::Vector3> nodes, bool useStraightLines, engine::Transform* transform = nullptr);

    /// The point at a parameter, clamped to [0, 1].
    engine::Vector3 getPoint(float t);
    /// The point at a fraction of the length; a closed spline wraps a fraction outside [0, 1] once, an open one clamps.
    engine::Vector3 getPointOnPath(float t);
    /// Joins the end back to the start, once.
    void closePath();
    /// The rotation that looks along the path at a place, measured over a span of the parameter.
    engine::Quaternion getOrientation(float timeOnPath, float timeSegmentLength, bool isForward,
                                      bool isUsingConstantSpeed);
    /// Builds the arc-length table, once.
    void buildPath();

    float Length();
    int NodesCount() const { return static_cast<int>(_solver->Nodes().size()); }
    engine::Vector3 GetTransformedNodeAt(int index) const;
    engine::Vector3 getLastNode() const { return _solver->Nodes().back(); }

    int currentSegment = 0;
    bool isClosed = false;
    engine::SplineType splineType = engine::SplineType::StraightLine;
    int segmentResolution = 10; ///< Subdivisions per segment of the arc-length table.
    bool isBuilt = false;
    engine::Ref<engine::Transform> transform; ///< Space of the nodes; none for world positions.

private:
    engine::Vector3 ToWorld(engine::Vector3 point) const;

    std::unique_ptr<engine::SplineSolver> _solver;
    float _length = -1; ///< Units; negative until measured.
};

} // namespace octolane
