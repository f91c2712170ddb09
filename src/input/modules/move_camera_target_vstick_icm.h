#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "foundation/maths/motion_laws.h"
#include "input/controllers/vstick_input_controller.h"

namespace octolane {

/// Pushes a camera target forward while the stick is held and brings it back when released.
class MoveCameraTargetVStickICM : public engine::Component {
public:
    engine::Ref<VStickInputController> vStickController;
    engine::Ref<engine::Transform> cameraTarget;
    float cameraTargetMinDistance = 2; ///< Local z at rest.
    float cameraTargetMaxDistance = 8; ///< Local z at full stick.
    MotionUsingDistance moveToTargetMotion;
    MotionUsingDistance moveBackToZeroMotion;
    float targetValue = 0; ///< 0 to 1, following the stick's value.

    void OnAuthored() override;
    void OnFrame() override;
};

} // namespace octolane
