/*
 * Takes the car through the end of a run in two routines. Entering the finish zone brakes the car
 * and, a second later, reports that nitro collecting has ended. When the run state reaches the gem
 * phase, the second routine launches the car with a burst, keeps it accelerating while fuel lasts,
 * brakes it and tries to win. Both overwrite the vehicle controller's settings, so the gem phase
 * also replaces what the finish zone left there.
 */
#include "games/vornak/car/acceleration_controller.h"

#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "flow/state/game_state_machine.h"
#include "flow/state/run_end.h"
#include "games/vornak/car/fuel_tubes_rack.h"
#include "games/vornak/car/player_car.h"
#include "games/vornak/run/game_run_state_machine.h"
#include "physics/bodies/rigidbody_extensions.h"

namespace octolane {
namespace {

constexpr float FinishZoneFriction = 5; ///< A second.
constexpr double FinishZoneStopSeconds = 1.0;
constexpr double SecondsFromStopToWin = 3.0;

VNK_GameRunStateMachine& Run() { return *VNK_GameRunStateMachine::Instance(); }

} // namespace

void VNK_AccelerationController::OnWake() {
    GameStateListener::OnWake();
    // The event belongs to the class, not to one object, so OnDestroy must take this handler off
    // again.
    VNK_GameRunStateMachine::OnStateChanged().Add(this, &VNK_AccelerationController::RunStateChanged);
}

void VNK_AccelerationController::OnDestroy() {
    VNK_GameRunStateMachine::OnStateChanged().Remove(this, &VNK_AccelerationController::RunStateChanged);
    GameStateListener::OnDestroy();
}

// Driving through the finish zone a second time, or in the gem phase, must not start another gem phase.
void VNK_AccelerationController::EnterFinishZone() {
    if (hasEnteredFinishZone || Run().State() != VNK_GameRunState::CollectingNitro) return;
    hasEnteredFinishZone = true;
    finishZone = StartRoutine(EnterFinishZoneSequence());
}

void VNK_AccelerationController::GameStateChanged(GameState state) {
    // Cleared at the start of each run, or the finish zone would work only once.
    if (state == GameState::StartPlaying) hasEnteredFinishZone = false;
}

void VNK_AccelerationController::RunStateChanged(VNK_GameRunState state) {
    if (state == VNK_GameRunState::StartingGemsCollect) StartRoutine(GemCollectSequence());
}

engine::Routine VNK_AccelerationController::EnterFinishZoneSequence() {
    SetIsActive(false);
    vehicleController->accelerationMultiplier = 0;
    vehicleController->friction = FinishZoneFriction;
    co_await engine::Seconds(FinishZoneStopSeconds);
    // The state is checked again, as it may have changed during the wait.
    if (Run().State() == VNK_GameRunState::CollectingNitro) Run().SetState(VNK_GameRunState::NitroCollectEnded);
}

engine::Routine VNK_AccelerationController::GemCollectSequence() {
    BurstStart.Raise();
    accelerationMode = AccelerationMode::AlwaysAccelerate;
    VehicleController& car = *vehicleController;
    car.accelerationMultiplier = finishPhaseAccelerationMultiplier;
    car.friction = finishPhaseFriction;
    car.maxForwardSpeed = finishPhaseMaxSpeed;
    car.maxGroundSpeed = finishPhaseMaxSpeed;
    // The burst pushes along the oriented body's forward axis if there is one, otherwise along the
    // car's own; the direction is fixed at this moment.
    const engine::Transform& frame = car.orientedBody ? *car.orientedBody : car.GetTransform();
    // Not awaited: the force starts while the delay below runs, and this routine burns no fuel
    // until the delay is over.
    StartRoutine(RigidbodyExtensions::AddForceCoroutine(car.rigidbody, frame.Forward() * initialBurstSustainStrength,
                                                        initialBurstSustainCurve, initialBurstSustainLength,
                                                        initialBurstImpulse));
    co_await engine::Seconds(initialBurstDelay);

    while (fuelTank->Value() > 0) {
        // Scaled by the frame's time, so the frame rate doesn't change how long the fuel lasts: 10
        // of fuel at 2 a second takes about five seconds. An empty tank skips the loop.
        fuelTank->DecreaseValue(fuelPerSecond * static_cast<float>(engine::Time::Delta()));
        co_await engine::NextFrame();
    }

    BurstEnd.Raise();
    vehicleController->accelerationMultiplier = breakAndStopAccelerationMultiplier;
    vehicleController->friction = breakAndStopFriction;
    // The car has three seconds to brake before steering goes off and the gem phase is closed.
    co_await engine::Seconds(SecondsFromStopToWin);

    playerController->steeringController->SetIsActive(false);
    Run().EndGemCollect();
    // A run lost meanwhile, by drowning, is not turned into a win.
    TryWin();
}

REFLECT(VNK_AccelerationController, VehicleAccelerationICM) {
    FIELDS(playerController, fuelTank, finishPhaseAccelerationMultiplier, finishPhaseFriction, finishPhaseMaxSpeed,
           initialBurstSustainStrength, initialBurstSustainLength, initialBurstSustainCurve, initialBurstImpulse,
           initialBurstDelay, fuelPerSecond, breakAndStopAccelerationMultiplier, breakAndStopFriction);
}

} // namespace octolane
