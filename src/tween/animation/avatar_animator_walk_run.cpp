#include "tween/animation/avatar_animator_walk_run.h"

#include "engine/core/reflection.h"

namespace octolane {

constexpr float NewestWeight = 0.4f;
constexpr float PreviousWeight = 0.4f;
constexpr float OldestWeight = 0.2f;

void AvatarAnimator_WalkRun::OnStart() { ResetPreviousPosition(); }

void AvatarAnimator_WalkRun::ResetPreviousPosition() {
    if (avatarTransform) previousAvatarPosition = avatarTransform->Position();
}

void AvatarAnimator_WalkRun::OnUpdate() {
    if (!avatarTransform) return;
    engine::Vector3 position = avatarTransform->Position();
    engine::Vector3 displacement = avatarTransform->InverseTransformVector(position - previousAvatarPosition);
    displacement.y = 0;
    previousAvatarPosition = position;
    float moved = displacement.Magnitude();

    if (moved > velocityThreshold) {
        if (!isInMovement) animator->SetBool("IsMoving", true);
        isInMovement = true;
        animator->SetFloat("WalkSpeed", SmoothedSpeed(avatarVelocityToWalkSpeed.Convert(moved)));
    } else if (isInMovement) {
        animator->SetBool("IsMoving", false);
        isInMovement = false;
    }
}

float AvatarAnimator_WalkRun::SmoothedSpeed(float rawSpeed) {
    walkSpeeds[2] = walkSpeeds[1];
    walkSpeeds[1] = walkSpeeds[0];
    walkSpeeds[0] = NewestWeight * rawSpeed + PreviousWeight * walkSpeeds[1] + OldestWeight * walkSpeeds[2];
    return walkSpeeds[0];
}

REFLECT(AvatarAnimator_WalkRun, UpdateableBehaviour) {
    FIELDS(animator, avatarTransform, avatarVelocityToWalkSpeed, velocityThreshold, isDisplayingDebug);
}

} // namespace octolane
