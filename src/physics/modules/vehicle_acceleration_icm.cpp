/*
 * Picks, on each physics step, which of two pairs of multiplier and friction the vehicle
 * controller gets. Switching it off only stops the writing, so the last pair stays in the
 * controller.
 */
#include "physics/modules/vehicle_acceleration_icm.h"

#include "engine/scene/scene_object.h"

namespace octolane {

void VehicleAccelerationICM::SetIsActive(bool value) {
    // Setting the same value again raises no event, so listeners hear only real changes.
    if (value == _isActive) return;
    _isActive = value;
    ActiveStateChanged.Raise();
}

void VehicleAccelerationICM::OnAuthored() {
    vehicleController = GetComponent<VehicleController>();
    inputController = GetComponent<InputController>();
}

void VehicleAccelerationICM::OnPhysicsStep() {
    if (!_isActive) return;
    // AlwaysAccelerate is tested first, so in that mode inputController is not read and may be
    // unset.
    if (accelerationMode == AccelerationMode::AlwaysAccelerate || inputController->IsDown())
        SetAccelerationAndFriction(accelerationMultiplier, accelerationFriction);
    else
        SetAccelerationAndFriction(noAccelerationMultiplier, noAccelerationFriction);
}

void VehicleAccelerationICM::SetAccelerationAndFriction(float multiplier, float friction) {
    vehicleController->accelerationMultiplier = multiplier;
    vehicleController->friction = friction;
}

REFLECT_ENUM(AccelerationMode, AlwaysAccelerate, AccelerateOnTouch);
REFLECT(VehicleAccelerationICM, engine::Component) {
    FIELDS(vehicleController, inputController, accelerationMode, accelerationMultiplier, accelerationFriction,
           noAccelerationMultiplier, noAccelerationFriction, _isActive);
}

} // namespace octolane
