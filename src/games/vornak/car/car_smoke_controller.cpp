/*
 * Plays the car's smoke from the start of play, and its burst between the acceleration
 * controller's BurstStart and BurstEnd events. Waking subscribes to both, starting leaves the two
 * particle systems active but stopped, and destroying unsubscribes. No handler here stops the
 * smoke; StopEmiting is there for outside callers.
 */
#include "games/vornak/car/car_smoke_controller.h"

#include "engine/scene/scene_object.h"
#include "flow/state/game_state_machine.h"
#include "games/vornak/car/acceleration_controller.h"

namespace octolane {

void VNK_CarSmokeController::Emit() {
    if (!smoke->IsEmitting()) smoke->Play();
}

void VNK_CarSmokeController::StopEmiting() {
    if (smoke->IsEmitting()) smoke->Stop(true, engine::ParticleStopBehavior::StopEmitting);
}

void VNK_CarSmokeController::OnWake() {
    GameStateListener::OnWake();
    accelerationController->BurstStart.Add(this, &VNK_CarSmokeController::BurstStarted);
    accelerationController->BurstEnd.Add(this, &VNK_CarSmokeController::BurstEnded);
}

void VNK_CarSmokeController::OnStart() {
    // Both objects are made active and then stopped, so they stay quiet until Emit or BurstStarted
    // plays them.
    smoke->Object().SetActive(true);
    burst->Object().SetActive(true);
    smoke->Stop();
    burst->Stop();
}

void VNK_CarSmokeController::OnDestroy() {
    GameStateListener::OnDestroy();
    // The controller can be gone before this component is, and then there is nothing left to
    // unsubscribe from.
    if (!accelerationController) return;
    accelerationController->BurstStart.Remove(this, &VNK_CarSmokeController::BurstStarted);
    accelerationController->BurstEnd.Remove(this, &VNK_CarSmokeController::BurstEnded);
}

void VNK_CarSmokeController::GameStateChanged(GameState state) {
    if (state == GameState::StartPlaying) Emit();
}

void VNK_CarSmokeController::BurstStarted() { burst->Play(); }

void VNK_CarSmokeController::BurstEnded() {
    if (burst->IsEmitting()) burst->Stop(true, engine::ParticleStopBehavior::StopEmitting);
}

REFLECT(VNK_CarSmokeController, engine::Component) {
    FIELDS(accelerationController, smoke, burst);
    METHODS(Emit, StopEmiting);
}

} // namespace octolane
