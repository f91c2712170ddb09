/*
 * Covers the screen with a picture of the last frame while a level loads, with a progress bar over
 * it. WaitForShow takes the picture and ends when the show animation is over; SetProgress then
 * moves the bar as loading advances; WaitForHide plays the hide animation and only afterwards
 * frees the picture. Both waits poll the animator once a frame and raise their event last.
 */
#include "flow/loading/loading_overlay.h"

#include "engine/core/run.h"
#include "engine/render/resources/sprite.h"
#include "engine/render/scene/camera.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "graphics/capture/camera_capture_util.h"
#include "tween/animation/animator_extensions.h"

namespace octolane {
namespace {
engine::RunLocal<engine::Event<>> shown;
engine::RunLocal<engine::Event<>> hidden;

constexpr int AnimatorLayer = 0;
constexpr float CapturePixelsPerUnit = 100.0f;
constexpr const char* HideTrigger = "Hide";

} // namespace

engine::Event<>& LoadingOverlay::OnShown() { return *shown; }
engine::Event<>& LoadingOverlay::OnHidden() { return *hidden; }

void LoadingOverlay::OnWake() {
    SceneSingleton::OnWake();
    screen->Object().SetActive(false);
    progressBar->SetMaxValue(1);
}

void LoadingOverlay::SetProgress(float value) {
    progressTween.to = value;
    // The tween's callbacks hold their own Ref to the bar instead of reading this object's field
    // on each step.
    engine::Ref<ProgressBar> bar = progressBar;
    progressTween.Start(*this, [bar] { return bar->Value(); }, [bar](float v) { bar->SetValue(v); });
}

engine::Routine LoadingOverlay::WaitForShow() {
    ShowCapture();
    screen->Object().SetActive(true);
    progressBar->SetValue(0);
    screenAnimator->Play(showId, AnimatorLayer, 0);
    // A frame passes before the first check, so that the animator can take up the state; checked
    // at once, it could read as not playing and end the wait early.
    co_await engine::NextFrame();
    while (IsPlaying(showId))
        co_await engine::NextFrame();
    OnShown().Raise();
}

engine::Routine LoadingOverlay::WaitForHide() {
    screenAnimator->SetTrigger(HideTrigger);
    co_await engine::NextFrame();
    while (IsPlaying(hideId))
        co_await engine::NextFrame();
    progressTween.Destroy();
    screen->Object().SetActive(false);
    ReleaseCapture();
    OnHidden().Raise();
}

void LoadingOverlay::ShowCapture() {
    // Drops a picture left from an earlier load, so that at most one is held.
    ReleaseCapture();
    if (!engine::Camera::Main()) {
        background->SetSprite(nullptr);
        background->SetColor(engine::Color::Black());
        return;
    }
    int width = engine::Screen::Width();
    int height = engine::Screen::Height();
    engine::Texture2D& capture = CameraCaptureUtil::CaptureScreen(width, height);
    cameraCapture = capture;
    background->SetSprite(
        &engine::Sprite::Create(capture, {0, 0, float(width), float(height)}, {0, 0}, CapturePixelsPerUnit));
    // White leaves the picture's own colours unchanged, and undoes the black set by a load that
    // found no main camera.
    background->SetColor(engine::Color::White());
}

bool LoadingOverlay::IsPlaying(int stateHash) const {
    return AnimatorExtensions::IsPlayingAndNotInTransition(*screenAnimator, stateHash, AnimatorLayer);
}

void LoadingOverlay::ReleaseCapture() {
    if (engine::Texture2D* capture = cameraCapture.Get()) {
        // The sprite is destroyed only if it was made from this capture, so a sprite set by other
        // means survives. It is taken off the image first, so that the image does not refer to a
        // destroyed sprite.
        if (engine::Sprite* sprite = background ? background->GetSprite() : nullptr;
            sprite && sprite->GetTexture() == capture) {
            background->SetSprite(nullptr);
            engine::Destroy(*sprite);
        }
        engine::Destroy(*capture);
    }
    cameraCapture = {};
}

REFLECT(LoadingOverlay, engine::Component) { FIELDS(background, screen, screenAnimator, progressBar, progressTween); }

} // namespace octolane
