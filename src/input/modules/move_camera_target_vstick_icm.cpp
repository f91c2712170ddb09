/*
 * Slides a camera target along its local z by the stick's value. OnFrame first eases targetValue
 * toward the stick, then maps it between the two distances, so the motion laws work on the 0 to 1
 * value and not on scene units.
 */
#include "input/modules/move_camera_target_vstick_icm.h"

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "foundation/maths/math_util.h"

namespace octolane {

REFLECT(MoveCameraTargetVStickICM, engine::Component) {
    FIELDS(vStickController, cameraTarget, cameraTargetMinDistance, cameraTargetMaxDistance, moveToTargetMotion,
           moveBackToZeroMotion, targetValue);
}

void MoveCameraTargetVStickICM::OnAuthored() { vStickController = GetComponent<VStickInputController>(); }

void MoveCameraTargetVStickICM::OnFrame() {
    if (!vStickController || !cameraTarget) return;
    float value = vStickController->Value();
    const MotionUsingDistance& motion = value > 0 ? moveToTargetMotion : moveBackToZeroMotion;
    targetValue = MathUtil::MoveTowardsOverTimeUsingDistance(targetValue, value > 0 ? value : 0,
                                                             static_cast<float>(engine::Time::Delta()), motion);
    engine::Vector3 local = cameraTarget->LocalPosition();
    // With the default distances 2 and 8, a targetValue of 0.5 gives z = 5.
    local.z = engine::Mathf::Lerp(cameraTargetMinDistance, cameraTargetMaxDistance, targetValue);
    cameraTarget->SetLocalPosition(local);
}

} // namespace octolane
