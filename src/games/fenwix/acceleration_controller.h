#pragma once

#include "engine/core/routine.h"
#include "engine/math/curve.h"
#include "physics/modules/vehicle_acceleration_icm.h"

namespace octolane {

/// How hard the finish zone throws the car into the air.
struct FinishZoneBoost {
    float baseForceStrength = 1;             ///< Launch force at rest.
    float forceStrengthPerSpeedUnit = 0.25f; ///< Launch force added for each unit a second of forward speed.
    engine::Curve forceOvertime; ///< Factor on the force over the launch, in seconds before the time factor.
    float forceOvertimeTimeFactor = 1;
    float impulseOnEnter = 3; ///< Units a second added at once along the launch.
    float frictionInAir = 1;  ///< The car's friction a second after the launch.
};

/// The booster car's acceleration module: each booster raises its top speeds, and the finish zone hands the car
/// over to a launch.
class FNX_AccelerationController : public VehicleAccelerationICM {
public:
    static constexpr float SpeedPerBooster = 1.5f;   ///< Units a second, on both top speeds.
    static constexpr float LaunchedTopSpeed = 50.0f; ///< Units a second.

    void BoosterTaken();
    void EnterFinishZone();
    void FinishZone() {}

    FinishZoneBoost finishZoneBoost;

private:
    REFLECT_FRIEND(FNX_AccelerationController);

    engine::Routine EnterFinishZoneSequence();
};

} // namespace octolane
