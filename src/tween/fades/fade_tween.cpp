/*
 * Starts alpha fades and keeps their handles, so that a new fade can replace the running one.
 * FadeTween picks the way to fade from what the target carries: an image, then a text, then a
 * canvas group, and otherwise the whole hierarchy. CanvasGroupFadeTween works on one group and
 * compares each request with the last direction.
 */
#include "tween/fades/fade_tween.h"

#include "engine/core/reflection.h"
#include "engine/tweening/tween_engine.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/screen_text.h"
#include "tween/extensions/color_tweens.h"
#include "tween/extensions/tween_handle_setters.h"
#include "tween/fades/canvas_group_extensions.h"
#include "tween/fades/drawable_alpha.h"
#include "tween/fades/hierarchy_fades.h"

namespace octolane {

REFLECT_STRUCT(FadeTween) { FIELDS(delay, duration, alphaFrom, autoAlphaFrom, alphaTo, ease); }

engine::TweenHandle FadeTween::Start(engine::SceneObject* fadedTarget) {
    Destroy();
    // Without an argument the stored target is dereferenced, so Initialize must have set it
    // before.
    engine::SceneObject& faded = fadedTarget ? *fadedTarget : *target;
    engine::Graphic* graphic = faded.GetComponent<engine::Image>();
    if (!graphic) graphic = faded.GetComponent<engine::ScreenText>();
    if (graphic) {
        if (!autoAlphaFrom) graphic->SetColor(DrawableAlpha::WithAlpha(graphic->GetColor(), alphaFrom));
        tween = TweenExtensions::alphaTo(*graphic, duration, alphaTo);
    } else if (auto* group = faded.GetComponent<engine::CanvasGroup>()) {
        if (!autoAlphaFrom) group->SetAlpha(alphaFrom);
        tween = CanvasGroupExtensions::alphaTo(*group, duration, alphaTo);
    } else {
        if (!autoAlphaFrom) GameObjectExtensions::SetAlpha(faded, alphaFrom, true);
        // The hierarchy fade takes ease and delay itself, so this branch returns before the
        // setters below, which serve the other two; its handle may also be empty.
        tween = GameObjectExtensions::alphaTween(faded, true, duration, alphaTo, ease, delay);
        return tween;
    }
    return TweenExtensions::delays(TweenExtensions::eases(tween, ease), delay);
}

void FadeTween::Destroy() { engine::TweenEngine::Destroy(tween); }

// The given state decides which first request counts: with isFadedIn true, Fade(true, ...) does
// nothing and Fade(false, ...) starts a fade.
CanvasGroupFadeTween::CanvasGroupFadeTween(engine::CanvasGroup& canvasGroup, bool isFadedIn)
    : canvasGroup(canvasGroup), isFadedIn(isFadedIn) {}

void CanvasGroupFadeTween::Fade(bool isFadingIn, float duration, float delay, EaseType ease) {
    if (isFadingIn == isFadedIn) return;
    // Changes at the request and not at the end, so a reversal during a running fade gets through
    // while a repeat does not restart it.
    isFadedIn = isFadingIn;
    DestroyTween();
    if (isFadingIn)
        tween = CanvasGroupExtensions::FadeIn(*canvasGroup, duration, 1.0f, delay, ease);
    else
        tween = CanvasGroupExtensions::FadeOut(*canvasGroup, duration, FadeOutEndAction::Inactive, 0.0f, delay, ease);
}

void CanvasGroupFadeTween::DestroyTween() { engine::TweenEngine::Destroy(tween); }

} // namespace octolane
