/*
 * Holds a car still outside play by switching its body, push and input together. OnWake saves the
 * body's own settings and freezes it, and SetActivated gives them back when play starts. After
 * that the game's state changes drive it.
 */
#include "physics/modules/vehicle_activate_on_start_playing.h"

#include "engine/scene/scene_object.h"
#include "flow/state/game_state_machine.h"

namespace octolane {

void VehicleActivateOnStartPlaying::OnAuthored() {
    vehicleRigidbody = GetComponent<engine::Rigidbody>();
    vehicleController = GetComponent<VehicleController>();
    accelerationController = GetComponent<VehicleAccelerationICM>();
    inputController = GetComponent<InputController>();
}

void VehicleActivateOnStartPlaying::OnWake() {
    // This override replaces the listener's own wake step, so that has to be called by hand.
    GameStateListener::OnWake();
    if (engine::Rigidbody* body = vehicleRigidbody.Get()) {
        // Must be read before Freeze; afterwards the body would always report kinematic and
        // Discrete, and the release would restore those.
        vehicleRigidbodyIsKinematic = body->IsKinematic();
        vehicleRigidbodyCollisionDetectionMode = body->GetCollisionDetectionMode();
        Freeze(*body);
        body->SetVelocity(engine::Vector3::Zero());
    }
    GameStateMachine* game = GameStateMachine::Instance();
    // A car that wakes in the middle of play is released at once; with no state machine it stays
    // frozen until StartPlaying arrives.
    SetActivated(game && game->State() == GameState::Playing);
}

void VehicleActivateOnStartPlaying::GameStateChanged(GameState state) {
    // The other states leave the car as it is.
    if (state == GameState::FinishPlaying) SetActivated(false);
    if (state == GameState::StartPlaying) SetActivated(true);
}

void VehicleActivateOnStartPlaying::Freeze(engine::Rigidbody& body) {
    body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
    body.SetIsKinematic(true);
}

void VehicleActivateOnStartPlaying::SetActivated(bool on) {
    if (engine::Rigidbody* body = vehicleRigidbody.Get()) {
        if (on) {
            // The reverse order of Freeze: the body leaves the kinematic state before its
            // collision mode is restored.
            body->SetIsKinematic(vehicleRigidbodyIsKinematic);
            body->SetCollisionDetectionMode(vehicleRigidbodyCollisionDetectionMode);
        } else {
            Freeze(*body);
        }
        // Cleared both ways, so the car starts from rest and carries no old speed into the next
        // run.
        body->SetVelocity(engine::Vector3::Zero());
    }
    if (accelerationController) accelerationController->SetIsActive(on);
    if (vehicleController) vehicleController->SetIsAccelerationActive(on);
    if (inputController) inputController->SetIsActive(on);
}

REFLECT(VehicleActivateOnStartPlaying, engine::Component) {
    FIELDS(vehicleRigidbody, vehicleController, accelerationController, inputController, vehicleRigidbodyIsKinematic,
           vehicleRigidbodyCollisionDetectionMode);
}

} // namespace octolane
