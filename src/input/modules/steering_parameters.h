#pragma once

#include "engine/math/vector2.h"
#include "foundation/maths/motion_laws.h"

namespace engine {
class Transform;
}

namespace octolane {

/// A steering law by drag: the drag moves a target yaw, which the pivot follows under a motion law.
struct SteeringDragParameters {
    float anglePerViewportUnit = 360; ///< Degrees of target yaw a screen height of horizontal drag.
    MotionUsingDistance smoothReachTargetAngle{0, 45, 720, 0, EaseType::Linear};
    float targetAngle = 0; ///< Degrees.

    void UpdateTargetAngle(float viewportUnitDelta);
    /// Turns the pivot's local yaw one step toward the target, the shorter way; pitch and roll stay.
    void ApplyRotationTo(engine::Transform& yawPivot) const;
};

/// A steering wheel: the pad's axis turns a wheel, and the wheel sets a turning rate.
struct SteeringWheelParameters {
    float timeToReachFullTurn = 0.125f; ///< Seconds from centre to full lock.
    float timeToReachZeroTurn = 0.25f;  ///< Seconds from full lock back to centre.
    float steeringAnglePerSec = 90;     ///< Degrees a second at full lock.
    float wheelPosition = 0;            ///< -1 to 1.

    float SteeringAngle() const { return steeringAnglePerSec * wheelPosition; }

    /// Moves the wheel toward the axis, or back to the centre when the axis is exactly 0, without overshooting.
    void UpdatePosition(float hAxis);
    /// Turns the pivot's world yaw by this frame's share of the steering angle.
    void ApplyRotationTo(engine::Transform& yawPivot) const;
};

} // namespace octolane
