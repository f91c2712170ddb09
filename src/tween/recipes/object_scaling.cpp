/*
 * Shows or hides a scene object by tweening its transform's scale. ScaleIn activates the object
 * before growing it, while ScaleOut shrinks it and leaves deactivation or destruction to a
 * completion callback.
 */
#include "tween/recipes/object_scaling.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/tweening/tween_engine.h"
#include "tween/extensions/tween_handle_setters.h"

namespace octolane::GameObjectExtensions {

// The zero scale is the start, not the end: the tween runs back to the scale held at the call, so
// an object already at zero has nothing to grow to.
engine::TweenHandle ScaleIn(engine::SceneObject& object, float duration, EaseType ease) {
    object.SetActive(true);
    return engine::TweenEngine::From(object.GetTransform(), duration,
                                     engine::TweenConfig().Scale(engine::Vector3::Zero()).SetEase(ease));
}

engine::TweenHandle ScaleOut(engine::SceneObject& object, float duration, ScaleOutEndAction action, float scale,
                             bool isRelative, EaseType ease) {
    // A zero duration is only reported; the tween is still created and the end action still
    // attached.
    if (duration == 0) engine::Log::Warning("Invalid parameter duration on ScaleOut call", &object);
    engine::TweenHandle tween =
        engine::TweenEngine::To(object.GetTransform(), duration, engine::TweenConfig().Scale(scale, isRelative));
    // The callback holds a Ref and tests it, since the object may be gone by the time the tween
    // completes.
    engine::Ref<engine::SceneObject> scaled = object;
    if (action == ScaleOutEndAction::Destroy)
        tween.SetOnComplete([scaled](const engine::TweenHandle&) {
            if (scaled) DestroySelf(*scaled);
        });
    if (action == ScaleOutEndAction::Inactive)
        tween.SetOnComplete([scaled](const engine::TweenHandle&) {
            if (scaled) scaled->SetActive(false);
        });
    return TweenExtensions::eases(tween, ease);
}

} // namespace octolane::GameObjectExtensions

namespace octolane {
REFLECT_ENUM(ScaleOutEndAction, None, Inactive, Destroy);
}
