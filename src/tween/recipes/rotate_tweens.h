#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "engine/tweening/tween_handle.h"
#include "tween/records/tween_parameters.h"

namespace octolane {

/// A designer's turn of a transform by Euler angles: to, from or by, local or world.
struct EulerRotateTween : HeldTween {
    float delay = 0.0f;            ///< Seconds.
    float duration = 0.5f;         ///< Seconds.
    engine::Vector3 eulerRotation; ///< Degrees.
    bool isLocal = true;
    bool isFrom = false;
    bool isRelative = false;
    EaseType ease = EaseType::Linear;

    /// Destroys the held turn and starts another; with no duration a zero-length timer that turns nothing.
    engine::TweenHandle Start(engine::Transform& target);
};

/// Euler angles through the generic record: a component-wise blend that never wraps the shorter way round.
struct RotateTween : GenericTween<engine::Vector3> {
    engine::Space space = engine::Space::World;

    engine::TweenHandle Start(engine::Transform& target);
};

} // namespace octolane
