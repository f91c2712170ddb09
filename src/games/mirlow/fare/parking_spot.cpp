/*
 * Places the zone at a chosen spot and raises ParkingCompleted once a car has stayed inside for
 * half a second. Leaving earlier cancels the wait, and coming back starts it again from zero.
 */
#include "games/mirlow/fare/parking_spot.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "games/mirlow/fare/potential_spot.h"

namespace octolane {

constexpr double StopSeconds = 0.5;

void MRW_ParkingSpot::SetActiveFromSpot(MRW_PotentialSpot& spot) {
    const engine::Transform& place = spot.GetTransform();
    GetTransform().SetPositionAndRotation(place.Position(), place.Rotation());
    Object().SetActive(true);
}

void MRW_ParkingSpot::CarEntered(MRW_PlayerCar&) {
    StopRoutine(wait);
    wait = StartRoutine(WaitForStop());
}

void MRW_ParkingSpot::CarExited(MRW_PlayerCar&) { StopRoutine(wait); }

engine::Routine MRW_ParkingSpot::WaitForStop() {
    co_await engine::Seconds(StopSeconds);
    // Dropped before the listeners run, so that a later CarExited finds no finished routine to
    // stop.
    wait = {};
    ParkingCompleted.Raise();
    Object().SetActive(false);
}

REFLECT(MRW_ParkingSpot, engine::Component) {}
REFLECT(MRW_ParkingSpotTrigger, engine::Component) { FIELDS(parkingSpot); }

} // namespace octolane
