#pragma once

#include "engine/tweening/tween_handle.h"
#include "engine/ui/layout/canvas_group.h"
#include "foundation/maths/tween_utils.h"
#include "tween/fades/fade_types.h"

namespace octolane::CanvasGroupExtensions {

engine::TweenHandle alphaTo(engine::CanvasGroup& canvasGroup, float duration, float endValue, bool isRelative = false);
/// From the value back to the present alpha, which shows the value at once.
engine::TweenHandle alphaFrom(engine::CanvasGroup& canvasGroup, float duration, float endValue,
                              bool isRelative = false);
/// Activates the object and fades to the alpha, from 0 unless from the present alpha; with fadeToCurrentAlpha it
/// fades from 0 back to the present alpha.
engine::TweenHandle FadeIn(engine::CanvasGroup& canvasGroup, float duration, float alpha = 1.0f, float delay = 0.0f,
                           EaseType ease = EaseType::Linear, bool fadeFromCurrentAlpha = false,
                           bool fadeToCurrentAlpha = false);
/// Fades to the alpha, then applies the end action. An object inactive in the hierarchy, or no duration, changes
/// nothing and gives the shared empty tween.
engine::TweenHandle FadeOut(engine::CanvasGroup& canvasGroup, float duration,
                            FadeOutEndAction action = FadeOutEndAction::Inactive, float alpha = 0.0f,
                            float delay = 0.0f, EaseType ease = EaseType::Linear);
/// In from 0 to 1, or out to 0 and inactive; the alpha argument is not used.
engine::TweenHandle Fade(engine::CanvasGroup& canvasGroup, bool isFadingIn, float duration, float alpha = 1.0f,
                         float delay = 0.0f, EaseType ease = EaseType::Linear);

} // namespace octolane::CanvasGroupExtensions
