#pragma once

#include "engine/math/vector3.h"
#include "engine/tweening/tween_handle.h"

namespace engine {

class Transform;

/// One-line tweens of a transform, each a registered single tween with the default ease.
namespace TransformTween {

TweenHandle PositionTo(Transform& transform, float duration, Vector3 end, bool isRelative = false);
TweenHandle LocalPositionTo(Transform& transform, float duration, Vector3 end, bool isRelative = false);
TweenHandle ScaleTo(Transform& transform, float duration, Vector3 end, bool isRelative = false);
TweenHandle ScaleTo(Transform& transform, float duration, float end, bool isRelative = false);
/// Sets the scale to `from` at once, then tweens it to `to`.
TweenHandle ScaleFromTo(Transform& transform, float duration, Vector3 from, Vector3 to);

} // namespace TransformTween
} // namespace engine
