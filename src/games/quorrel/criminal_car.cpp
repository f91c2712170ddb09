#include "games/quorrel/criminal_car.h"

#include <limits>

namespace octolane {

// Once, on waking: the driver reads its route only when play starts, and the route is the level's, not the run's.
void QRL_CriminalCar::OnWake() {
    controllerFollowWaypointPath->waypoints = waypoints;
    controllerFollowWaypointPath->endOfPathBehaviour = endOfPathBehaviour;
    GameStateListener::OnWake();
}

// A caught car that drove on would make the catch look like a miss; one that got away may drive on out of town.
void QRL_CriminalCar::GameStateChanged(GameState state) {
    if (state == GameState::Won) PullOver();
}

// With its route dropped and any target counted as reached, the driver lets go and the car coasts to a stop
// wherever that is, rather than turning back to the point at which it was caught.
void QRL_CriminalCar::PullOver() {
    ArcadeVehicleControllerFollowWaypointPath& driver = *controllerFollowWaypointPath;
    driver.StopAllRoutines();
    driver.targetReachedDistance = std::numeric_limits<float>::max();
}

REFLECT(QRL_CriminalCar, engine::Component) { FIELDS(waypoints, endOfPathBehaviour, controllerFollowWaypointPath); }

} // namespace octolane
