/*
 * Wraps a spline solver, choosing the kind of curve from the node count and converting its points
 * to world space. Sampling builds the solver's table on first use, after which points can be read
 * by raw parameter or by fraction of the length. Orientation is derived from two such samples on
 * either side of a place.
 */
#include "tracks/paths/path_spline.h"

#include <algorithm>

namespace octolane {

using engine::Vector3;

namespace {

// Guard nodes are part of the count: three bare points make a quadratic Bezier, but the same three
// with a guard at each end are five nodes and make a Catmull-Rom curve.
engine::SplineType TypeFor(size_t nodeCount, bool useStraightLines) {
    if (useStraightLines || nodeCount == 2) return engine::SplineType::StraightLine;
    if (nodeCount == 3) return engine::SplineType::QuadraticBezier;
    if (nodeCount == 4) return engine::SplineType::CubicBezier;
    return engine::SplineType::CatmullRom;
}

} // namespace

// Members are initialised in the order of their declaration, so splineType reads the node count
// before _solver moves the nodes away. It must stay declared ahead of _solver, which also reads
// it.
PathSpline::PathSpline(std::vector<Vector3> nodes, bool useStraightLines, engine::Transform* transform)
    : splineType(TypeFor(nodes.size(), useStraightLines)), transform(transform),
      _solver(engine::SplineSolver::Create(splineType, std::move(nodes))) {}

Vector3 PathSpline::ToWorld(Vector3 point) const { return transform ? transform->TransformPoint(point) : point; }

void PathSpline::buildPath() {
    // The table is built once, so segmentResolution must be set before the first sample to have an
    // effect on it.
    if (isBuilt) return;
    _solver->BuildPath(segmentResolution);
    isBuilt = true;
    _length = -1;
}

Vector3 PathSpline::getPoint(float t) {
    buildPath();
    return ToWorld(_solver->GetPoint(std::clamp(t, 0.0f, 1.0f)));
}

Vector3 PathSpline::getPointOnPath(float t) {
    buildPath();
    if (t < 0 || t > 1) {
        // One turn is added or removed: on a closed spline 1.05 becomes 0.05 and -0.05 becomes
        // 0.95. This lets getOrientation measure across the seam.
        if (isClosed)
            t += t < 0 ? 1 : -1;
        else
            t = std::clamp(t, 0.0f, 1.0f);
    }
    return ToWorld(_solver->GetPointOnPath(t));
}

void PathSpline::closePath() {
    if (isClosed) return;
    isClosed = true;
    _solver->ClosePath();
}

engine::Quaternion PathSpline::getOrientation(float timeOnPath, float timeSegmentLength, bool isForward,
                                              bool isUsingConstantSpeed) {
    auto at = [&](float t) { return isUsingConstantSpeed ? getPointOnPath(t) : getPoint(t); };
    // The span is centred on the place: time 0.5 with a span of 0.1 samples 0.45 and 0.55. At the
    // ends of an open spline the clamping leaves only the half that lies on the path.
    Vector3 before = at(timeOnPath - timeSegmentLength / 2);
    Vector3 after = at(timeOnPath + timeSegmentLength / 2);
    if (!isForward) std::swap(before, after);
    return engine::Quaternion::LookRotation((after - before).Normalized(), Vector3::Up());
}

Vector3 PathSpline::GetTransformedNodeAt(int index) const { return ToWorld(_solver->Nodes().at(index)); }

float PathSpline::Length() {
    if (_length >= 0) return _length;
    _length = 0;
    if (splineType == engine::SplineType::StraightLine) {
        for (int i = 1; i < NodesCount(); ++i)
            _length += Vector3::Distance(GetTransformedNodeAt(i - 1), GetTransformedNodeAt(i));
        return _length;
    }
    const int samples = segmentResolution * NodesCount();
    for (int k = 1; k <= samples; ++k)
        _length +=
            Vector3::Distance(getPoint(static_cast<float>(k) / samples), getPoint(static_cast<float>(k - 1) / samples));
    return _length;
}

} // namespace octolane
