/*
 * Forwards membership changes to the engine's target group, which must be assigned before the
 * first call.
 */
#include "tracks/cameras/camera_target_group.h"

namespace octolane {

void CameraTargetGroup::AddTarget(engine::Transform& target, int& insertionIndexInGroup, float weight, float radius) {
    targetGroup->AddMember(target, weight, radius);
    // The new member is taken to be the last one. The index is a snapshot: removing an earlier
    // member shifts it.
    insertionIndexInGroup = static_cast<int>(targetGroup->Members().size()) - 1;
}

void CameraTargetGroup::SetWeightForTargetAtIndex(int index, float weight) {
    targetGroup->Members().at(static_cast<size_t>(index)).weight = weight;
}

void CameraTargetGroup::RemoveTarget(const engine::Transform& target) { targetGroup->RemoveMember(target); }

REFLECT(CameraTargetGroup, engine::Component) { FIELDS(targetGroup); }

} // namespace octolane
