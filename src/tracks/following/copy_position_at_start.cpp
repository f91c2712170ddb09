/*
 * Gives each assigned target the source's world position and, if asked, its rotation.
 */
#include "tracks/following/copy_position_at_start.h"

namespace octolane {

void CopyPositionAtStart::CopyPosition() {
    if (!sourceTransform) return;
    // Read once before the loop, so that moving a target which is the source's parent does not
    // change what the remaining targets receive.
    const engine::Vector3 position = sourceTransform->Position();
    const engine::Quaternion rotation = sourceTransform->Rotation();
    for (const engine::Ref<engine::Transform>& target : targetTransforms) {
        if (!target) continue;
        if (target->Position() != position) target->SetPosition(position);
        if (copyRotation && target->Rotation() != rotation) target->SetRotation(rotation);
    }
}

REFLECT(CopyPositionAtStart, engine::Component) {
    FIELDS(sourceTransform, targetTransforms, copyRotation, activeInEditor);
}

} // namespace octolane
