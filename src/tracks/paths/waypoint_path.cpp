/*
 * Returns the stored waypoints if there are any, including ones set through the reflected field,
 * and otherwise fills the list in child order.
 */
#include "tracks/paths/waypoint_path.h"

#include "engine/scene/transform.h"

namespace octolane {

const std::vector<engine::Vector3>& WaypointPath::PathPoints() {
    if (!_pathPoints.empty()) return _pathPoints;
    const engine::Transform& transform = GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        _pathPoints.push_back(transform.GetChild(i).Position());
    return _pathPoints;
}

REFLECT(WaypointPath, engine::Component) { FIELDS(isLooping, _pathPoints); }

} // namespace octolane
