#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "foundation/maths/tween_utils.h"

namespace octolane::TransformCoroutineExtensions {

/// Moves the transform along a jump arc from a point held by one transform to a point held by another, both
/// followed as they move, `height` above the ground line at half time and exactly on the end at the end. An offset
/// with no transform is a world point. Run it on one of the caller's components.
engine::Routine JumpPositionToCoroutine(engine::Ref<engine::Transform> transform, float duration,
                                        engine::Ref<engine::Transform> fromTransform, engine::Vector3 offsetFrom,
                                        engine::Ref<engine::Transform> toTransform, engine::Vector3 offsetTo,
                                        float height, EaseType easing);

} // namespace octolane::TransformCoroutineExtensions
