/*
 * Raises the vehicle's top speeds for each booster and launches it at the finish. The launch
 * sequence deactivates this module, overwrites the vehicle's limits and friction, then starts a
 * timed push on its rigidbody.
 */
#include "games/fenwix/acceleration_controller.h"

#include "engine/scene/transform.h"
#include "physics/bodies/rigidbody_extensions.h"

namespace octolane {

// Boosters add up: three raise both limits by 4.5.
void FNX_AccelerationController::BoosterTaken() {
    vehicleController->maxForwardSpeed += SpeedPerBooster;
    vehicleController->maxGroundSpeed += SpeedPerBooster;
}

void FNX_AccelerationController::EnterFinishZone() { StartRoutine(EnterFinishZoneSequence()); }

// No guard: a second entry launches again.
engine::Routine FNX_AccelerationController::EnterFinishZoneSequence() {
    SetIsActive(false);
    VehicleController& car = *vehicleController;
    car.isAlwaysAccelerating = false;
    // Assigned, not added, so the boosters collected so far no longer affect the limits.
    car.maxForwardSpeed = LaunchedTopSpeed;
    car.maxGroundSpeed = LaunchedTopSpeed;
    car.friction = finishZoneBoost.frictionInAir;
    const engine::Transform& frame = car.orientedBody ? *car.orientedBody : car.GetTransform();
    // At 20 units a second the default settings give 1 + 20 * 0.25 = 6. Strength and direction are
    // computed once, at entry.
    float strength = finishZoneBoost.baseForceStrength + car.ForwardSpeed() * finishZoneBoost.forceStrengthPerSpeedUnit;
    // The push belongs to the body, so that it ends with the car and not with this module.
    car.rigidbody->StartRoutine(RigidbodyExtensions::AddForceCoroutine(
        car.rigidbody, frame.Forward() * strength, finishZoneBoost.forceOvertime,
        finishZoneBoost.forceOvertimeTimeFactor, finishZoneBoost.impulseOnEnter));
    co_return;
}

REFLECT_STRUCT(FinishZoneBoost) {
    FIELDS(baseForceStrength, forceStrengthPerSpeedUnit, forceOvertime, forceOvertimeTimeFactor, impulseOnEnter,
           frictionInAir);
}
REFLECT(FNX_AccelerationController, VehicleAccelerationICM) { FIELDS(finishZoneBoost); }

} // namespace octolane
