#include "tween/fades/canvas_group_extensions.h"

#include "engine/scene/scene_object.h"
#include "engine/tweening/tween_engine.h"
#include "tween/extensions/tween_handle_setters.h"

namespace octolane::CanvasGroupExtensions {
namespace {

engine::TweenConfig Alpha(engine::CanvasGroup& canvasGroup, float endValue, bool isRelative) {
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    engine::TweenConfig config;
    config.FloatFunc(
        [group](float value) {
            if (group) group->SetAlpha(value);
        },
        [group] { return group ? group->Alpha() : 0.0f; }, endValue, isRelative);
    return config;
}

engine::TweenHandle Timed(engine::TweenHandle tween, float delay, EaseType ease) {
    return TweenExtensions::delays(TweenExtensions::eases(std::move(tween), ease), delay);
}

} // namespace

engine::TweenHandle alphaTo(engine::CanvasGroup& canvasGroup, float duration, float endValue, bool isRelative) {
    return engine::TweenEngine::To(canvasGroup, duration, Alpha(canvasGroup, endValue, isRelative));
}

engine::TweenHandle alphaFrom(engine::CanvasGroup& canvasGroup, float duration, float endValue, bool isRelative) {
    return engine::TweenEngine::From(canvasGroup, duration, Alpha(canvasGroup, endValue, isRelative));
}

engine::TweenHandle FadeIn(engine::CanvasGroup& canvasGroup, float duration, float alpha, float delay, EaseType ease,
                           bool fadeFromCurrentAlpha, bool fadeToCurrentAlpha) {
    canvasGroup.Object().SetActive(true);
    if (fadeToCurrentAlpha) return Timed(alphaFrom(canvasGroup, duration, 0.0f), delay, ease);
    if (!fadeFromCurrentAlpha) canvasGroup.SetAlpha(0.0f);
    return Timed(alphaTo(canvasGroup, duration, alpha), delay, ease);
}

engine::TweenHandle FadeOut(engine::CanvasGroup& canvasGroup, float duration, FadeOutEndAction action, float alpha,
                            float delay, EaseType ease) {
    if (!canvasGroup.Object().ActiveInHierarchy() || duration <= 0) return engine::TweenEngine::EmptyTween();
    engine::Ref<engine::SceneObject> faded = canvasGroup.Object();
    engine::TweenHandle tween = Timed(alphaTo(canvasGroup, duration, alpha), delay, ease);
    tween.SetOnComplete([faded, action](const engine::TweenHandle&) {
        if (faded) ApplyEndAction(*faded, action);
    });
    return tween;
}

engine::TweenHandle Fade(engine::CanvasGroup& canvasGroup, bool isFadingIn, float duration, float /*alpha*/,
                         float delay, EaseType ease) {
    if (isFadingIn) return FadeIn(canvasGroup, duration, 1.0f, delay, ease);
    return FadeOut(canvasGroup, duration, FadeOutEndAction::Inactive, 0.0f, delay, ease);
}

} // namespace octolane::CanvasGroupExtensions
