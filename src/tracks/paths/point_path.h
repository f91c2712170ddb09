#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "tracks/paths/path_spline.h"

namespace octolane {

/// Whether a point path's points are in its object's space or in the world.
enum class PointsMode : int32_t { Local = 0, World = 1 };

/// A list of points made into a smooth spline, which may lead on to a next path.
class PointPath : public engine::Component {
public:
    /// Made on the first read and kept.
    PathSpline& Spline();
    std::unique_ptr<PathSpline> CreateSpline() const;
    /// Past the end of a path, the time goes on into the next one.
    static void AdjustTimeAndPath(float& time, PointPath*& path);

    bool UseStraightLines = false;
    bool UseControlPoints = false; ///< With 3 or 4 points on an open path: the points shape one Bezier curve.
    bool ClosePath = true;
    int segmentResolution = 5;
    engine::Ref<PointPath> nextPath;
    PointsMode pointsMode = PointsMode::Local;
    std::vector<engine::Vector3> Points;

private:
    std::unique_ptr<PathSpline> _spline;
};

} // namespace octolane
