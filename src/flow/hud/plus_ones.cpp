/*
 * Places pooled labels over a world point and plays each through pop, hold and fade.
 * SpawnAtPosition takes a label, positions it and only then starts its routine. The routine hands
 * the label back to its pool at the end, so a caller that lets it play need not release it.
 */
#include "flow/hud/plus_ones.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/tweening/transform_shortcuts.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "flow/loading/ui_camera.h"
#include "foundation/vectors/vector2_extensions.h"
#include "graphics/cameras/camera_extensions.h"
#include "graphics/cameras/camera_util.h"
#include "tween/extensions/tween_extensions.h"

namespace octolane {
namespace {
constexpr float PopSeconds = 0.25f;
constexpr float ScrollSeconds = 0.7f;
constexpr float HoldSeconds = 0.25f;
constexpr float FadeSeconds = 0.25f;
} // namespace

// Read before the first show: each show ends with the text faded to 0, and a reused label has to
// start again from this value.
void PlusOne::OnWake() { initialAlpha = text->Alpha(); }

void PlusOne::OnDestroy() { tween.Destroy(); }

void PlusOne::SetValue(int value) {
    // Setting the value the label already holds leaves the text of its template in place.
    if (value == _value) return;
    _value = value;
    text->SetText("+" + std::to_string(value));
}

void PlusOne::Animate() { StartRoutine(AnimateCoroutine()); }

engine::Routine PlusOne::AnimateCoroutine() {
    engine::Ref<PlusOne> self(*this);
    text->SetAlpha(initialAlpha);
    engine::Transform& transform = GetTransform();
    // The scale on entry is the target of the pop, so a new show has to start with the label at
    // its full scale, not halfway through an earlier pop.
    tween = engine::TransformTween::ScaleFromTo(transform, PopSeconds, engine::Vector3::Zero(), transform.LocalScale());
    // Nothing waits for the drift; it runs beside the other steps. Its 0.7 s fit within the 0.25 +
    // 0.25 + 0.25 s of pop, hold and fade.
    if (scrollUpAmount != 0)
        if (auto* rect = Object().GetComponent<engine::RectTransform>())
            TweenExtensions::anchoredPositionTo(*rect, ScrollSeconds, {0, scrollUpAmount, 0}, true);
    while (self->tween.IsRunning())
        co_await engine::NextFrame();
    co_await engine::Seconds(HoldSeconds);
    self->tween = TweenExtensions::alphaTo(*self->text, FadeSeconds, 0.0f);
    while (self->tween.IsRunning())
        co_await engine::NextFrame();
    // A label that has no pool stays in the scene, faded out.
    if (engine::Ref<IPool> owner = self->pool) owner->ReleaseInstance(*self, false);
}

PlusOne* PlusOnesPool::SpawnAtPosition(engine::Vector3 worldPosition, int) {
    engine::Camera* main = CameraUtil::GetMainCamera(this);
    engine::Camera* ui = UICamera::Instance() ? UICamera::Instance()->GetCamera() : nullptr;
    PlusOne* label = GetInstance();
    if (!label) return nullptr;
    // An overlay canvas is laid out in screen pixels, not in the UI camera's world.
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    bool isOverlay = canvas && canvas->GetRenderMode() == engine::RenderMode::ScreenSpaceOverlay;
    if (main && isOverlay) {
        engine::Vector3 screen = main->WorldToScreenPoint(worldPosition);
        label->GetTransform().SetPosition({screen.x, screen.y, 0});
    } else if (main && ui) {
        label->GetTransform().SetPosition(
            CameraExtensions::WorldPositionFromOtherCameraWorldPosition(*ui, *main, worldPosition));
    }
    // Added to the position the world placement has just produced, so this has to follow it. A
    // decal of {0, 20} with a randomDecal of {5, 0} puts the label 20 above the point and up to 5
    // to either side.
    if (auto* rect = label->Object().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(rect->AnchoredPosition() + decal + Vector2Util::GetRandomVector(randomDecal));
    label->Animate();
    return label;
}

REFLECT(PlusOne, engine::Component) { FIELDS(text, _value, scrollUpAmount, initialAlpha); }
REFLECT(PlusOnesPool, engine::Component) { FIELDS(root, model, size, decal, randomDecal); }
REFLECT(PlusOnes, engine::Component) {}
REFLECT(PlusFives, engine::Component) {}

} // namespace octolane
