/*
 * Computes yaw under two laws. The drag law closes in on an absolute target in local yaw; the
 * wheel law adds a rate times the frame time to world yaw, so UpdatePosition must come before
 * ApplyRotationTo for new input to count in the same frame.
 */
#include "input/modules/steering_parameters.h"

#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "foundation/maths/math_util.h"

namespace octolane {

REFLECT_STRUCT(SteeringDragParameters) { FIELDS(anglePerViewportUnit, smoothReachTargetAngle, targetAngle); }
REFLECT_STRUCT(SteeringWheelParameters) {
    FIELDS(timeToReachFullTurn, timeToReachZeroTurn, steeringAnglePerSec, wheelPosition);
}

void SteeringDragParameters::UpdateTargetAngle(float viewportUnitDelta) {
    targetAngle += anglePerViewportUnit * viewportUnitDelta;
}

void SteeringDragParameters::ApplyRotationTo(engine::Transform& yawPivot) const {
    engine::Vector3 angles = yawPivot.LocalEulerAngles();
    angles.y = smoothReachTargetAngle.MoveAngleTowardsOverTime(angles.y, targetAngle);
    yawPivot.SetLocalEulerAngles(angles);
}

void SteeringWheelParameters::UpdatePosition(float hAxis) {
    float timeToReach = hAxis == 0 ? timeToReachZeroTurn : timeToReachFullTurn;
    // A time of zero or less makes the wheel snap to the axis, and keeps the division below from
    // meeting a zero.
    if (timeToReach <= 0) {
        wheelPosition = hAxis;
        return;
    }
    // The default 0.125 s gives a speed of 8, so a 0.01 s frame moves the wheel by 0.08.
    wheelPosition = MathUtil::MoveTowardsOverTimeUsingVelocity(wheelPosition, hAxis, 1 / timeToReach);
}

void SteeringWheelParameters::ApplyRotationTo(engine::Transform& yawPivot) const {
    float angle = SteeringAngle();
    if (angle == 0) return;
    engine::Vector3 angles = yawPivot.EulerAngles();
    angles.y += angle * static_cast<float>(engine::Time::Delta());
    yawPivot.SetEulerAngles(angles);
}

} // namespace octolane
