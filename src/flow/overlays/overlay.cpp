#include "flow/overlays/overlay.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "tween/extensions/tween_handle_setters.h"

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

void Overlay::StartFade(FloatTween& fade) {
    engine::Ref<Overlay> self(*this);
    fade.Start(*this, [self] { return self->opacity; }, [self](float value) { self->ApplyOpacity(value); });
    TweenExtensions::timeUnscaled(fade.tween);
}

void Overlay::ApplyOpacity(float value) {
    opacity = value;
    overlay->SetAlpha(value);
    if (isPausingTime) engine::Time::SetScale(1.0 - value);
}

void Overlay::SetPanelActive(bool active) { overlay->Object().SetActive(active); }

REFLECT(Overlay, engine::Component) { FIELDS(overlay, hideByDefault, fadeIn, fadeOut, opacity, isPausingTime); }

} // namespace octolane
