#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/curve.h"
#include "flow/state/game_state_listener.h"
#include "physics/modules/vehicle_acceleration_icm.h"

namespace octolane {

class VNK_PlayerCarController;
class VNK_PlayerCarFuelTank;
enum class VNK_GameRunState : int32_t;

/// Drives the player's car through both ends of a run: braking to a stop in the finish zone, then the gem phase's
/// burst and the burning of the fuel until the tank is dry.
class VNK_AccelerationController : public GameStateListener<VehicleAccelerationICM> {
public:
    engine::Event<> BurstStart;
    engine::Event<> BurstEnd; ///< The fuel has run out.

    /// Brakes the car to a stop and ends the nitro phase; only once a run, and only during the nitro phase.
    void EnterFinishZone();

    void OnWake() override;
    void OnDestroy() override;

    engine::Ref<VNK_PlayerCarController> playerController;
    engine::Ref<VNK_PlayerCarFuelTank> fuelTank;
    float finishPhaseAccelerationMultiplier = 0.4f;
    float finishPhaseFriction = 1.5f;      ///< A second.
    float finishPhaseMaxSpeed = 35;        ///< Units a second, forward and on the ground.
    float initialBurstSustainStrength = 2; ///< Units a second, each physics step, times the curve.
    float initialBurstSustainLength = 1;   ///< Time factor of the sustain curve.
    engine::Curve initialBurstSustainCurve;
    float initialBurstImpulse = 20; ///< Units a second added at once.
    float initialBurstDelay = 1.5f; ///< Seconds before the fuel starts to burn.
    float fuelPerSecond = 10;
    float breakAndStopAccelerationMultiplier = 0;
    float breakAndStopFriction = 5; ///< A second.

private:
    engine::Routine EnterFinishZoneSequence();
    engine::Routine GemCollectSequence();
    void RunStateChanged(VNK_GameRunState state);
    void GameStateChanged(GameState state) override;

    engine::RoutineHandle finishZone;
    bool hasEnteredFinishZone = false; ///< This run.
};

} // namespace octolane
