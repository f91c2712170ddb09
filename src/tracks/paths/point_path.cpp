/*
 * Builds a spline from the component's points and keeps it for later reads. Points, flags or
 * resolution changed after that first read do not reach the kept spline, whereas CreateSpline
 * makes a new one from the current values at each call.
 */
#include "tracks/paths/point_path.h"

namespace octolane {

constexpr size_t FewestCurvedPoints = 3;

PathSpline& PointPath::Spline() {
    if (!_spline) _spline = CreateSpline();
    return *_spline;
}

std::unique_ptr<PathSpline> PointPath::CreateSpline() const {
    std::vector<engine::Vector3> nodes = Points;
    bool straight = true;
    if (!UseStraightLines && nodes.size() >= FewestCurvedPoints) {
        straight = false;
        // A Catmull-Rom curve passes through its first and last points only with a guard node beyond each.
        if (!(UseControlPoints && !ClosePath)) {
            // The ends are doubled, so A B C becomes A A B C C. A closed path gets these guards
            // even when UseControlPoints is set.
            nodes.insert(nodes.begin(), nodes.front());
            nodes.push_back(nodes.back());
        }
    }
    auto spline = std::make_unique<PathSpline>(std::move(nodes), straight,
                                               pointsMode == PointsMode::Local ? &GetTransform() : nullptr);
    spline->segmentResolution = segmentResolution;
    if (ClosePath) spline->closePath();
    return spline;
}

void PointPath::AdjustTimeAndPath(float& time, PointPath*& path) {
    if (time < 1) return;
    // A time of 1.25 becomes 0.25 on the next path. The path becomes null when there is no next
    // one, so callers must check it.
    time -= 1;
    path = path->nextPath.Get();
}

REFLECT_ENUM(PointsMode, Local, World)
REFLECT(PointPath, engine::Component) {
    FIELDS(UseStraightLines, UseControlPoints, ClosePath, segmentResolution, nextPath, pointsMode, Points);
}

} // namespace octolane
