#include "flow/overlays/overlay.h"

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "tween/extensions/tween_handle_setters.h"
#include "tween/extensions/value_tweens.h"

namespace octolane {
namespace {
constexpr float FadeInSeconds = 0.75f;
constexpr float FadeOutSeconds = 0.125f;
} // namespace

Overlay::Overlay() {
    fadeIn.duration = FadeInSeconds;
    fadeIn.to = 1.0f;
    fadeIn.ease = EaseType::SineOut;
    fadeOut.duration = FadeOutSeconds;
    fadeOut.to = 0.0f;
    fadeOut.ease = EaseType::QuadOut;
}

// Neither the opacity nor the time scale is touched here: a panel shown by default keeps its authored alpha.
void Overlay::OnWake() {
    SetPanelActive(!hideByDefault);
    isDisplayed = !hideByDefault;
}

void Overlay::Show(bool isImmediate) { SetDisplayed(true, isImmediate); }

void Overlay::Hide(bool isImmediate) { SetDisplayed(false, isImmediate); }

void Overlay::SetDisplayed(bool displayed, bool isImmediate) {
    if (displayed == isDisplayed) return;
    isDisplayed = displayed;
    if (displayed) {
        fadeOut.Destroy();
        SetPanelActive(true);
        if (isImmediate || fadeIn.duration <= 0)
            ApplyOpacity(1.0f);
        else
            StartFade(fadeIn);
        return;
    }
    fadeIn.Destroy();
    if (isImmediate || fadeOut.duration <= 0) {
        ApplyOpacity(0.0f);
        SetPanelActive(false);
        return;
    }
    StartFade(fadeOut);
    engine::Ref<Overlay> self(*this);
    fadeOut.tween.SetOnComplete([self](const engine::TweenHandle&) {
        if (self) self->SetPanelActive(false);
    });
}

// The record's ends, delay and ease, run as an eased fraction whose setter holds only the overlay and the two ends:
// small enough to live inside the tween, so that an overlay shown in play costs the heap nothing.
void Overlay::StartFade(FloatTween& fade) {
    fade.Destroy();
    float from = opacity;
    float to = opacity;
    fade.GetFromAndToValue([this] { return opacity; }, from, to);
    ApplyOpacity(from);
    engine::Ref<Overlay> self(*this);
    auto fraction = [self, from, to](float f) { self->ApplyOpacity(engine::Mathf::Lerp(from, to, f)); };
    fade.tween = TweenExtensions::floatFuncTo(*this, fraction, [] { return 0.0f; }, fade.duration, 1.0f);
    TweenExtensions::timeUnscaled(TweenExtensions::eases(TweenExtensions::delays(fade.tween, fade.delay), fade.ease));
}

void Overlay::ApplyOpacity(float value) {
    opacity = value;
    overlay->SetAlpha(value);
    if (isPausingTime) engine::Time::SetScale(1.0 - value);
}

void Overlay::SetPanelActive(bool active) { overlay->Object().SetActive(active); }

REFLECT(Overlay, engine::Component) { FIELDS(overlay, hideByDefault, fadeIn, fadeOut, opacity, isPausingTime); }

} // namespace octolane
