/*
 * Declares the component that turns a yaw pivot from drags or a horizontal axis, with its tuning
 * and the input it keeps between frames. The private handlers write that input and OnFrame
 * consumes it.
 */
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "input/controllers/dpad_input_controller.h"
#include "input/modules/steering_parameters.h"
#include "physics/vehicles/vehicle_controller.h"

namespace octolane {

enum class SteeringMode : int32_t { SteeringWheel = 0, DragRotation = 1 };

/// The old way of steering the velocity car, kept for old scenes: turns a yaw pivot by the d-pad's drags or axes.
class deprecated_VehicleSteeringController : public engine::Component {
public:
    bool IsActive() const { return isActive; }
    // Only OnFrame checks this flag; the input handlers go on recording while it is false.
    void SetIsActive(bool value) { isActive = value; }
    bool isSteeringFromWheel() const { return steeringMode == SteeringMode::SteeringWheel; }
    bool isSteeringFromDrag() const { return steeringMode == SteeringMode::DragRotation; }

    void OnWake() override;
    void OnDestroy() override;
    void OnValidate() override;
    void OnFrame() override;

    engine::Ref<VehicleController> vehicleController;
    engine::Ref<engine::Transform> yawPivot;
    // Must be set before OnWake, which subscribes to it without a check.
    engine::Ref<DPadInputController> inputController;
    SteeringMode steeringMode = SteeringMode::SteeringWheel;
    SteeringWheelParameters steeringWheel;
    SteeringDragParameters steeringDrag;
    // Scales steering off the ground: 0.5 halves a drag, and 0 or less leaves the pivot untouched
    // in the air.
    float steeringFactorInAir = 1;
    bool isAlwaysTurningRight = false;
    float accumulatedSteering = 0;
    float hAxis = 0;
    float vAxis = 0;

private:
    REFLECT_FRIEND(deprecated_VehicleSteeringController);

    void OnDrag();
    void OnDPadUpdated(float horizontal, float vertical);

    bool isActive = true;
};

} // namespace octolane
