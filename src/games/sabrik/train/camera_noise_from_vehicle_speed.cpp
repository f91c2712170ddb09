/*
 * Scales the camera noise with the vehicle's forward speed during a run. Waking leaves updates
 * off, starting stores the authored gain and silences the noise, and the game state then switches
 * the updates on and off.
 */
#include "games/sabrik/train/camera_noise_from_vehicle_speed.h"

#include "flow/state/game_state_machine.h"

namespace octolane {

void SBK_CameraNoiseFromVehicleSpeed::OnAuthored() { updateMode = UpdateMode::FixedUpdate; }

void SBK_CameraNoiseFromVehicleSpeed::OnWake() {
    GameStateListener::OnWake();
    SetIsActive(false);
    noise = GetComponent<engine::CameraNoise>();
}

void SBK_CameraNoiseFromVehicleSpeed::OnStart() {
    // Read before the gain is zeroed, because each update multiplies this value.
    initialAmplitude = noise->AmplitudeGain();
    noise->SetAmplitudeGain(0);
}

void SBK_CameraNoiseFromVehicleSpeed::GameStateChanged(GameState state) {
    if (state == GameState::StartPlaying) SetIsActive(true);
    if (state != GameState::FinishPlaying) return;
    SetIsActive(false);
    // With updates off, the last gain would otherwise stay.
    noise->SetAmplitudeGain(0);
}

void SBK_CameraNoiseFromVehicleSpeed::OnUpdate() {
    noise->SetAmplitudeGain(initialAmplitude * speedToStrength.Convert(vehicleController->ForwardSpeed()));
}

REFLECT(SBK_CameraNoiseFromVehicleSpeed, UpdateableBehaviour) {
    FIELDS(vehicleController, speedToStrength, noise, initialAmplitude);
}

} // namespace octolane
