#pragma once

#include "engine/math/vector3.h"
#include "foundation/maths/tween_utils.h"

namespace octolane {

/// The distance-driven spring that pulls a follower toward its target: no pull inside the dead zone, full speed from
/// fullForceDistance on, and a catch-up of whatever lies beyond maxDistance.
struct TranslationSpring {
    float noForceDistance = 0.0f;     ///< Units; below it the follower rests.
    float fullForceDistance = 1.0f;   ///< Units; from here on the speed is `force`. 0 catches up at once.
    float force = 1.0f;               ///< Units a second at full pull.
    float maxDistance = 0.0f;         ///< Units the follower may lag; 0 means no limit.
    EaseType ease = EaseType::Linear; ///< Shape of the ramp between the two distances.

    /// The displacement of one step of deltaTime seconds toward a target `delta` away.
    engine::Vector3 ComputeDisplacement(engine::Vector3 delta, float deltaTime) const;
};

} // namespace octolane
