/*
 * Works out where a following camera stands by shrinking the distance left to the desired point,
 * separately on each axis of the binding. No position is kept here: the caller passes in the last
 * one.
 */
#include "engine/cameras/follow_offset.h"

#include <cmath>

#include "engine/scene/transform.h"

namespace engine {

REFLECT_ENUM(FollowBinding, World, TargetYaw, Target);
REFLECT(FollowOffset, Component) { FIELDS(followOffset, damping, bindingMode); }

namespace {

/// ln(0.01): what is left of a move after one damping time.
constexpr float LogResidual = -4.60517019f;

} // namespace

// Exponential decay makes the result independent of how the time is cut into frames. With distance
// 10 and damping 1 s, 1 is left after 0.5 s and 0.1 after 1 s, in one step or in many.
float DampedRemainder(float distance, float dampingSeconds, float seconds) {
    if (dampingSeconds <= 0) return 0.0f;
    if (seconds <= 0) return distance;
    return distance * std::exp(LogResidual * seconds / dampingSeconds);
}

Quaternion FollowOffset::BindingRotation(const Transform& target) const {
    switch (bindingMode) {
    case FollowBinding::World: return Quaternion::Identity();
    case FollowBinding::TargetYaw: return Quaternion::Euler(0, target.EulerAngles().y, 0);
    case FollowBinding::Target: return target.Rotation();
    }
    return Quaternion::Identity();
}

Vector3 FollowOffset::Desired(const Transform& target) const {
    return target.Position() + BindingRotation(target) * followOffset;
}

Vector3 FollowOffset::Follow(const Transform& target, Vector3 from, float seconds) const {
    Quaternion binding = BindingRotation(target);
    // The lag is turned into the binding's axes so that each damping time acts on its own axis,
    // then turned back to the world below.
    Vector3 lag = Quaternion::Inverse(binding) * (from - Desired(target));
    Vector3 left{DampedRemainder(lag.x, damping.x, seconds), DampedRemainder(lag.y, damping.y, seconds),
                 DampedRemainder(lag.z, damping.z, seconds)};
    return Desired(target) + binding * left;
}

} // namespace engine
