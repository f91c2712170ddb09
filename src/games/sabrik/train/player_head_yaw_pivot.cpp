/*
 * Moves the pivot's local yaw each frame toward an angle converted from the strafe's accumulated x
 * translation, leaving the other two angles as they were.
 */
#include "games/sabrik/train/player_head_yaw_pivot.h"

namespace octolane {

void SBK_PlayerHeadYawPivot::OnFrame() {
    const float target = strafeToYaw.Convert(strafe->strafeDrag.accumulatedTranslation.x);
    engine::Transform& pivot = GetTransform();
    engine::Vector3 euler = pivot.LocalEulerAngles();
    euler.y = yawMotion.MoveAngleTowardsOverTime(euler.y, target);
    pivot.SetLocalEulerAngles(euler);
}

REFLECT(SBK_PlayerHeadYawPivot, engine::Component) { FIELDS(strafe, strafeToYaw, yawMotion); }

} // namespace octolane
