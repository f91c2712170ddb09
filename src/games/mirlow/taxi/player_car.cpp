/*
 * Passes the taxi's trigger contacts on to the parking zone, where an entry starts the wait and an
 * exit cancels it, and brings the car to rest at the end. The zone entered last is remembered, and
 * only its exit is reported.
 */
#include "games/mirlow/taxi/player_car.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "games/mirlow/fare/parking_spot.h"

namespace octolane {

void MRW_PlayerCar::StopForGood() {
    if (controller && controller->rigidbody) {
        // Both velocities are cleared, since a car without linear speed could still spin.
        controller->rigidbody->SetVelocity({});
        controller->rigidbody->SetAngularVelocity({});
    }
    if (playerController) playerController->SetIsControlledByPlayer(false);
}

void MRW_PlayerParkingBehaviour::OnTriggerEnter(engine::Collider& other) {
    auto* trigger = other.Object().GetComponent<MRW_ParkingSpotTrigger>();
    if (!trigger || !trigger->parkingSpot) return;
    parkingSlotEnteredInto = *trigger->parkingSpot;
    trigger->parkingSpot->CarEntered(*playerCar);
}

void MRW_PlayerParkingBehaviour::OnTriggerExit(engine::Collider& other) {
    auto* trigger = other.Object().GetComponent<MRW_ParkingSpotTrigger>();
    // If a second zone is entered before the first is left, the first one's exit no longer matches
    // and the second stays remembered.
    if (!trigger || !trigger->parkingSpot || trigger->parkingSpot.Get() != parkingSlotEnteredInto.Get()) return;
    parkingSlotEnteredInto->CarExited(*playerCar);
    parkingSlotEnteredInto = {};
}

REFLECT(MRW_PlayerCar, engine::Component) { FIELDS(cameraTarget, controller, playerController, graphic); }
REFLECT(MRW_PlayerParkingBehaviour, engine::Component) { FIELDS(playerCar, parkingSlotEnteredInto); }

} // namespace octolane
