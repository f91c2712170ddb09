/*
 * Ties a car's water and force field effects to its physics and handles its drowning in two
 * stages. When drowning starts, the car is taken from the player and its body made kinematic; when
 * it ends, the car is destroyed and, if it was being driven, the garage is asked for another.
 */
#include "games/halvoy/player_car.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "games/halvoy/garage.h"

namespace octolane {

void HVY_ArcadeVehiclePlayerController::OnWake() {
    controller->PostFixedUpdate.Add(this, &HVY_ArcadeVehiclePlayerController::PostFixedUpdate);
    drownableInWater->DrowingInWater.Add(this, &HVY_ArcadeVehiclePlayerController::DrowingInWater);
    drownableInWater->DrownInWater.Add(this, &HVY_ArcadeVehiclePlayerController::DrownInWater);
}

void HVY_ArcadeVehiclePlayerController::OnDestroy() {
    if (controller) controller->PostFixedUpdate.Remove(this, &HVY_ArcadeVehiclePlayerController::PostFixedUpdate);
    // The references are checked separately because either component may already be gone during
    // teardown.
    if (!drownableInWater) return;
    drownableInWater->DrowingInWater.Remove(this, &HVY_ArcadeVehiclePlayerController::DrowingInWater);
    drownableInWater->DrownInWater.Remove(this, &HVY_ArcadeVehiclePlayerController::DrownInWater);
}

void HVY_ArcadeVehiclePlayerController::PostFixedUpdate() {
    forceFieldEffector->ApplyUpdate();
    drownableInWater->ApplyUpdate();
}

void HVY_ArcadeVehiclePlayerController::DrowingInWater() {
    // Read before control is taken away on the next line; afterwards it would be false for every
    // car, and no replacement would come.
    wasDrivenWhenDrowning = playerController->IsControlledByPlayer();
    playerController->SetIsControlledByPlayer(false);
    if (directionArrow) directionArrow->Object().SetActive(false);
    engine::Rigidbody& body = *controller->rigidbody;
    body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
    body.SetIsKinematic(true);
}

void HVY_ArcadeVehiclePlayerController::DrownInWater() {
    engine::Destroy(*playerCar);
    // A car whose parking has finished is no longer under the player's control, so drowning it
    // later must not bring out an extra car.
    if (!wasDrivenWhenDrowning) return;
    if (HVY_Garage* garage = HVY_Garage::Instance()) garage->SpawnNewPlayerCar();
}

REFLECT(HVY_PlayerCar, engine::Component) { FIELDS(cameraTarget, controller); }
REFLECT(HVY_ArcadeVehiclePlayerController, engine::Component) {
    FIELDS(controller, playerController, playerCar, directionArrow, drownableInWater, forceFieldEffector,
           wasDrivenWhenDrowning);
}

} // namespace octolane
