#pragma once

#include <array>

#include "app/scheduling/updateable_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "foundation/maths/motion_laws.h"

namespace octolane {

/// Drives an avatar's walk and run animation from how far the avatar actually moved since the last update.
class AvatarAnimator_WalkRun : public UpdateableBehaviour {
public:
    /// Takes the avatar's present position as the last sample, so that a teleport does not read as motion.
    void ResetPreviousPosition();

    void OnStart() override;

    engine::Ref<engine::Animator> animator; ///< Receives "IsMoving" and "WalkSpeed".
    engine::Ref<engine::Transform> avatarTransform;
    RangeInterpolation avatarVelocityToWalkSpeed{0.0f, 0.06f, 0.0f, 1.0f}; ///< Units moved in one update to speed.
    float velocityThreshold = 0.0001f; ///< Units moved in one update above which the avatar counts as moving.
    bool isDisplayingDebug = false;

protected:
    void OnUpdate() override;

private:
    REFLECT_FRIEND(AvatarAnimator_WalkRun);

    /// Blends a raw speed with the two before it.
    float SmoothedSpeed(float rawSpeed);

    engine::Vector3 previousAvatarPosition;
    bool isInMovement = false;
    std::array<float, 3> walkSpeeds{}; ///< Newest first.
};

} // namespace octolane
