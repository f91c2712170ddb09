#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

/// The axes in which a follow offset is measured.
enum class FollowBinding {
    World,     ///< the world's
    TargetYaw, ///< the target's, turned about the world's up only
    Target,    ///< the target's, fully
};

/// Keeps a virtual camera at an offset from its follow target, catching up with the target's moves over the
/// damping time of each axis.
class FollowOffset : public Component {
public:
    Vector3 Offset() const { return followOffset; }
    void SetOffset(Vector3 value) { followOffset = value; }
    void SetDamping(Vector3 seconds) { damping = seconds; }
    void SetBinding(FollowBinding value) { bindingMode = value; }

    /// Where the camera should stand for a target pose, with no damping.
    Vector3 Desired(const Transform& target) const;
    /// The next position from the last one towards the desired one, after the seconds.
    Vector3 Follow(const Transform& target, Vector3 from, float seconds) const;

private:
    REFLECT_FRIEND(FollowOffset);

    Quaternion BindingRotation(const Transform& target) const;

    Vector3 followOffset{0.0f, 0.0f, -10.0f};
    Vector3 damping{1.0f, 1.0f, 1.0f}; ///< Seconds to cover 99% of a move, per axis of the binding; 0 is at once.
    FollowBinding bindingMode = FollowBinding::TargetYaw;
};

/// Of a remaining distance, what is left after the seconds with a damping time that covers 99% of it.
float DampedRemainder(float distance, float dampingSeconds, float seconds);

} // namespace engine
