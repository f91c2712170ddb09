#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "engine/tweening/tween_handle.h"
#include "foundation/maths/tween_utils.h"

namespace octolane {

namespace TweenExtensions {

using engine::Space;

/// Squash and stretch for ever: x and y swing against each other around the present scale. Started.
engine::TweenChain AnimateJellyInfinite(engine::Transform& transform, float time, float value,
                                        EaseType ease = EaseType::QuadInOut);
/// Squash and stretch that dies down over totalDuration: 2 × repeatCount + 1 steps, each swing smaller and shorter.
/// A zero scalePattern means (1, -1, 0); a zero scaleAtEnd means the present scale. repeatCount is 1 or more.
engine::TweenChain AnimateJelly(engine::Transform& transform, float totalDuration, float targetScale,
                                int repeatCount = 1, EaseType ease = EaseType::QuadInOut,
                                engine::Vector3 scalePattern = engine::Vector3::Zero(),
                                engine::Vector3 scaleAtEnd = engine::Vector3::Zero());
/// Out by `push` and back, in halfDuration / 2 each way, bounceCount times (for ever when 0 or less).
engine::TweenHandle AnimateBounce(engine::Transform& transform, float halfDuration, engine::Vector3 push,
                                  Space space = Space::Self, int bounceCount = 1);
/// Overshoots the position in the direction of travel, swings back by less each time, and settles on it. Started.
engine::TweenChain AnimateElastic(engine::Transform& transform, float duration, engine::Vector3 position,
                                  Space space = Space::World, int bounceCount = 5, EaseType ease = EaseType::Linear);

} // namespace TweenExtensions
} // namespace octolane
