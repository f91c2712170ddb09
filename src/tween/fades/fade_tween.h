#pragma once

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/tweening/tween_handle.h"
#include "engine/ui/layout/canvas_group.h"
#include "foundation/maths/tween_utils.h"

namespace octolane {

/// A designer's alpha fade of an image, a text, a canvas group or a whole hierarchy, which keeps its running fade.
struct FadeTween {
    float delay = 0.0f;    ///< Seconds.
    float duration = 0.5f; ///< Seconds.
    float alphaFrom = 0.0f;
    bool autoAlphaFrom = false; ///< Start from the present alpha instead of alphaFrom.
    float alphaTo = 1.0f;
    EaseType ease = EaseType::QuadInOut;
    engine::TweenHandle tween;               ///< The running fade.
    engine::Ref<engine::SceneObject> target; ///< Faded when Start is given none.

    void Initialize(engine::SceneObject& defaultTarget) { target = defaultTarget; }
    /// Destroys the running fade and starts another on the target (the default one when none is given); the handle
    /// is empty when the hierarchy has nothing to fade.
    engine::TweenHandle Start(engine::SceneObject* fadedTarget = nullptr);
    void Stop() { Destroy(); }
    void Destroy();
    bool IsRunning() const { return tween.IsRunning(); }
};

/// The fade of one canvas group, which remembers the direction asked for last and ignores a repeat of it.
class CanvasGroupFadeTween {
public:
    CanvasGroupFadeTween(engine::CanvasGroup& canvasGroup, bool isFadedIn);

    void Fade(bool isFadingIn, float duration, float delay = 0.0f, EaseType ease = EaseType::Linear);
    void DestroyTween();
    bool IsFading() const { return tween.IsRunning(); }

private:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::TweenHandle tween;
    bool isFadedIn = false; ///< The direction last asked for, not what shows.
};

} // namespace octolane
