#include "games/quorrel/criminal_car.h"

namespace octolane {

// Once, on waking: the driver reads its route only when play starts, and the route is the level's, not the run's.
void QRL_CriminalCar::OnWake() {
    controllerFollowWaypointPath->waypoints = waypoints;
    controllerFollowWaypointPath->endOfPathBehaviour = endOfPathBehaviour;
}

REFLECT(QRL_CriminalCar, engine::Component) { FIELDS(waypoints, endOfPathBehaviour, controllerFollowWaypointPath); }

} // namespace octolane
