#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "input/controllers/dpad_input_controller.h"
#include "input/controllers/input_controller.h"
#include "input/modules/steering_parameters.h"

namespace octolane {

/// Turns a yaw pivot toward a target angle that horizontal drags move.
class SteeringDragICM : public engine::Component {
public:
    engine::Ref<InputController> inputController; ///< Must be set before waking.
    engine::Ref<engine::Transform> yawPivot;
    SteeringDragParameters steeringDrag;
    float steeringMultiplier = 1;
    float accumulatedSteering = 0; ///< Horizontal drag, screen heights, collected since the last frame.

    void OnWake() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    void OnDrag();
};

/// Turns a yaw pivot at a rate that a pad's horizontal axis sets through a steering wheel.
class SteeringWheelICM : public engine::Component {
public:
    engine::Ref<DPadInputController> inputController;
    engine::Ref<engine::Transform> yawPivot;
    SteeringWheelParameters steeringWheel;
    float steeringMultiplier = 1;

    void OnFrame() override;
};

} // namespace octolane
