#include "tracks/following/copy_rotation_from_velocity.h"

namespace octolane {

constexpr float RestingSpeed = 0.01f; ///< Units a second at or below which the direction of motion means nothing.

void CopyRotationFromVelocity::OnAuthored() {
    if (!targetTransform) targetTransform = &GetTransform();
    updateMode = UpdateMode::FixedUpdate;
}

void CopyRotationFromVelocity::OnUpdate() {
    if (!sourceRigidbody || !targetTransform) return;
    const engine::Vector3 velocity = sourceRigidbody->Velocity();
    if (velocity.Magnitude() <= RestingSpeed) return;
    targetTransform->LookAt(targetTransform->Position() + velocity);
}

REFLECT(CopyRotationFromVelocity, UpdateableBehaviour) { FIELDS(targetTransform, sourceRigidbody); }

} // namespace octolane
