#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "input/controllers/input_controller.h"
#include "physics/vehicles/vehicle_controller.h"

namespace octolane {

/// When the car of a VehicleAccelerationICM gets its accelerating push and friction.
enum class AccelerationMode : int32_t { AlwaysAccelerate = 0, AccelerateOnTouch = 1 };

/// How the player drives the velocity car: at each physics step it gives the car one push and friction while the
/// screen is held (or always) and another while it is not, so that holding accelerates and releasing brakes.
class VehicleAccelerationICM : public engine::Component {
public:
    engine::Event<> ActiveStateChanged;

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value);
    bool isAcceleratingOnTouch() const { return accelerationMode == AccelerationMode::AccelerateOnTouch; }

    void OnAuthored() override;
    void OnPhysicsStep() override;

    engine::Ref<VehicleController> vehicleController;
    engine::Ref<InputController> inputController;
    AccelerationMode accelerationMode = AccelerationMode::AccelerateOnTouch;
    float accelerationMultiplier = 1;
    float accelerationFriction = 0; ///< A second.
    float noAccelerationMultiplier = 0;
    float noAccelerationFriction = 50; ///< A second.

protected:
    virtual void SetAccelerationAndFriction(float multiplier, float friction);

private:
    REFLECT_FRIEND(VehicleAccelerationICM);

    bool _isActive = true;
};

} // namespace octolane
