/*
 * Wraps common transform tweens in single calls. The To helpers put one property into a fresh
 * TweenConfig and pass it to TweenEngine::To, whose handle they return; ScaleFromTo builds on
 * ScaleTo.
 */
#include "engine/tweening/transform_shortcuts.h"

#include "engine/scene/transform.h"
#include "engine/tweening/tween_engine.h"

namespace engine {

TweenHandle TransformTween::PositionTo(Transform& transform, float duration, Vector3 end, bool isRelative) {
    return TweenEngine::To(transform, duration, TweenConfig().Position(end, isRelative));
}

TweenHandle TransformTween::LocalPositionTo(Transform& transform, float duration, Vector3 end, bool isRelative) {
    return TweenEngine::To(transform, duration, TweenConfig().LocalPosition(end, isRelative));
}

TweenHandle TransformTween::ScaleTo(Transform& transform, float duration, Vector3 end, bool isRelative) {
    return TweenEngine::To(transform, duration, TweenConfig().Scale(end, isRelative));
}

TweenHandle TransformTween::ScaleTo(Transform& transform, float duration, float end, bool isRelative) {
    return TweenEngine::To(transform, duration, TweenConfig().Scale(end, isRelative));
}

TweenHandle TransformTween::ScaleFromTo(Transform& transform, float duration, Vector3 from, Vector3 to) {
    // Must come before the tween is made, so that a start read from the transform is already
    // `from`. ScaleTo is called without isRelative, so `to` is an absolute scale.
    transform.SetLocalScale(from);
    return ScaleTo(transform, duration, to);
}

} // namespace engine
