#pragma once

#include "app/singletons/scene_singleton.h"
#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/resources/texture.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/widgets/image.h"
#include "flow/bars/progress_bar.h"
#include "tween/records/tween_parameters.h"

namespace octolane {

/// The full-screen loading screen: a capture of the last frame behind an animation and a progress bar, shown while
/// the level flow swaps levels.
class LoadingOverlay : public SceneSingleton<LoadingOverlay> {
public:
    static engine::Event<>& OnShown();
    static engine::Event<>& OnHidden();

    /// Moves the bar towards the value with the progress tween, from where the bar stands now.
    void SetProgress(float value);

    /// Captures the screen, shows the loading screen and ends once its show animation is over.
    engine::Routine WaitForShow();
    /// Plays the hide animation, then takes the loading screen and its capture away.
    engine::Routine WaitForHide();

    void OnWake() override;

    engine::Ref<engine::Image> background;        ///< Shows the captured screen.
    engine::Ref<engine::RectTransform> screen;    ///< The loading screen's root.
    engine::Ref<engine::Animator> screenAnimator; ///< States "Show" and "Hide" on layer 0, trigger "Hide".
    engine::Ref<ProgressBar> progressBar;
    FloatTween progressTween; ///< Of the bar's value.

private:
    REFLECT_FRIEND(LoadingOverlay);

    void ShowCapture();
    bool IsPlaying(int stateHash) const;
    void ReleaseCapture();

    int showId = engine::Animator::StringToHash("Show");
    int hideId = engine::Animator::StringToHash("Hide");
    engine::Ref<engine::Texture2D> cameraCapture; ///< The screen of the current load.
};

} // namespace octolane
