/*
 * Drives two bars from one progress: SetProgress sizes the first at once and tweens the second to
 * the same width after a delay. Widths are shares of this object's own width, which OnWake
 * measures, so that has to run before SetProgress. OnStart then puts the progress and both widths
 * to 0.
 */
#include "flow/bars/progress_bar_with_prefill.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tween/extensions/tween_extensions.h"

namespace octolane {
namespace {
constexpr int HorizontalAxis = 0;
constexpr const char* FillingBarName = "Filling Bar";
} // namespace

void ProgressBarWithPrefill::OnAuthored() {
    // A bar already assigned is kept. If no child has the name either, the reference stays empty
    // and SetProgress moves the first bar only.
    if (fillingBar) return;
    if (engine::Transform* child = GetTransform().Find(FillingBarName))
        fillingBar = child->GetComponent<engine::RectTransform>();
}

void ProgressBarWithPrefill::OnWake() { referenceWith = GetComponent<engine::RectTransform>()->Size().x; }

void ProgressBarWithPrefill::OnStart() {
    _progress = 0;
    SetWidth(preFillingBar.Get(), 0);
    SetWidth(fillingBar.Get(), 0);
}

void ProgressBarWithPrefill::OnDestroy() { tween.Destroy(); }

void ProgressBarWithPrefill::SetProgress(float progress) {
    _progress = std::clamp(progress, 0.0f, 1.0f);
    // With a full width of 200, a progress of 0.25 gives 50.
    float width = _progress * referenceWith;
    SetWidth(preFillingBar.Get(), width);
    if (!fillingBar) return;
    // Two tweens would both write the bar's width. The new one reads its start from the bar, so a
    // bar caught halfway goes on from there.
    tween.Destroy();
    engine::Ref<engine::RectTransform> bar = fillingBar;
    tween = TweenExtensions::floatFuncTo(
        *fillingBar, [bar](float w) { SetWidth(bar.Get(), w); }, [bar] { return bar->Size().x; }, fillDuration, width);
    tween.SetOwner(*this);
    TweenExtensions::eases(TweenExtensions::delays(tween, fillDelay), fillEase);
    // Drops the handle of the finished tween, so a later Destroy acts on an empty one.
    tween.SetOnComplete([this](const engine::TweenHandle&) { tween = {}; });
}

engine::Vector3 ProgressBarWithPrefill::GetFillPosition() const {
    if (!fillingBar) return GetTransform().Position();
    engine::Rect rect = fillingBar->GetRect();
    // In the bar's local space: x = -50, y = -10, width 100 and height 20 give (50, 0). During a
    // tween the point moves with the bar's edge.
    engine::Vector3 rightMiddle{rect.x + rect.width, rect.y + rect.height / 2, 0};
    return fillingBar->GetTransform().TransformPoint(rightMiddle);
}

void ProgressBarWithPrefill::SetWidth(engine::RectTransform* bar, float width) {
    if (bar) bar->SetSizeWithCurrentAnchors(HorizontalAxis, width);
}

REFLECT(ProgressBarWithPrefill, engine::Component) {
    FIELDS(preFillingBar, fillingBar, fillDelay, fillDuration, fillEase);
    type.Property("Progress", &ProgressBarWithPrefill::Progress, &ProgressBarWithPrefill::SetProgress);
}

} // namespace octolane
