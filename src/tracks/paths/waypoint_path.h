#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace octolane {

/// A plain list of waypoints, taken once from the world positions of the object's children, for drivers to follow.
class WaypointPath : public engine::Component {
public:
    /// Gathered on the first read that finds children, then kept as it was.
    const std::vector<engine::Vector3>& PathPoints();

    bool isLooping = true; ///< Whether the drivers go on from the last point to the first.

private:
    REFLECT_FRIEND(WaypointPath);

    std::vector<engine::Vector3> _pathPoints; ///< World positions.
};

} // namespace octolane
