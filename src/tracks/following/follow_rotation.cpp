/*
 * Each update turns one transform part of the way toward another's rotation, by as many degrees as
 * the motion law grants for the remaining angle.
 */
#include "tracks/following/follow_rotation.h"

namespace octolane {

void FollowRotation::OnAuthored() {
    if (!targetTransform) targetTransform = &GetTransform();
}

void FollowRotation::OnUpdate() {
    if (!targetTransform || !sourceTransform) return;
    const engine::Quaternion current = targetTransform->Rotation();
    const engine::Quaternion source = sourceTransform->Rotation();
    const float angle = engine::Quaternion::Angle(current, source);
    // With a threshold of zero or more, this also keeps the division below from meeting a zero
    // angle.
    if (angle <= angularMotion.zeroVelocityDistance) return;
    const float turned = angularMotion.MoveAngleTowardsOverTime(0, angle);
    // Turning 9 of 90 degrees is a share of 0.1.
    targetTransform->SetRotation(engine::Quaternion::Slerp(current, source, turned / angle));
}

REFLECT(FollowRotation, UpdateableBehaviour) {
    FIELDS(targetTransform, sourceTransform, angularMotion, isActiveInEditor, isDebugActive);
}

} // namespace octolane
