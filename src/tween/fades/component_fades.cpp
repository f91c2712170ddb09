#include "tween/fades/component_fades.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"
#include "engine/tweening/tween_engine.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/widgets/image.h"
#include "tween/extensions/color_tweens.h"
#include "tween/extensions/tween_handle_setters.h"
#include "tween/fades/canvas_group_extensions.h"

namespace octolane {
namespace {

engine::TweenHandle WorldTextAlphaTo(engine::WorldText& text, float duration, float alpha) {
    engine::Ref<engine::WorldText> target = text;
    return engine::TweenEngine::To(text, duration,
                                   engine::TweenConfig().FloatFunc(
                                       [target](float value) {
                                           if (target) target->SetAlpha(value);
                                       },
                                       [target] { return target ? target->Alpha() : 0.0f; }, alpha));
}

engine::Component& FadedComponent(IFadeableCanvasGroup& fadeable) { return dynamic_cast<engine::Component&>(fadeable); }

/// A marked component must have a canvas group on its own object.
engine::CanvasGroup& CanvasGroupOf(engine::Component& component) {
    auto* group = component.Object().GetComponent<engine::CanvasGroup>();
    if (!group) throw std::logic_error("There is no canvas group on " + component.Object().Name());
    return *group;
}

} // namespace

engine::TweenHandle ComponentFadeExtensions::FadeOut(engine::Component& component, float duration, EndAction action,
                                                     float alpha, float delay, EaseType ease) {
    if (!component.Object().ActiveInHierarchy() || duration <= 0) return engine::TweenEngine::EmptyTween();
    engine::TweenHandle tween = CreateAlphaTween(&component, duration, alpha);
    TweenExtensions::delays(TweenExtensions::eases(tween, ease), delay);
    engine::Ref<engine::Component> faded = component;
    tween.SetOnComplete([faded, action](const engine::TweenHandle&) {
        if (faded) OnCompleted(*faded, action);
    });
    return tween;
}

engine::TweenHandle ComponentFadeExtensions::CreateAlphaTween(engine::Component* component, float duration,
                                                              float alpha) {
    if (component && typeid(*component) == typeid(engine::CanvasGroup))
        return CanvasGroupExtensions::alphaTo(static_cast<engine::CanvasGroup&>(*component), duration, alpha);
    if (auto* image = dynamic_cast<engine::Image*>(component)) return TweenExtensions::alphaTo(*image, duration, alpha);
    if (auto* text = dynamic_cast<engine::WorldText*>(component)) return WorldTextAlphaTo(*text, duration, alpha);
    throw std::invalid_argument("Type not supported yet");
}

void ComponentFadeExtensions::OnCompleted(engine::Component& component, EndAction action) {
    ApplyEndAction(component.Object(), action);
}

void FadeableExtensions::FadeIn(IFadeableCanvasGroup& fadeable) {
    engine::Component& component = FadedComponent(fadeable);
    component.Object().SetActive(true);
    TweenExtensions::timeUnscaled(CanvasGroupExtensions::FadeIn(CanvasGroupOf(component), FadeSeconds, 1.0f));
}

void FadeableExtensions::FadeOut(IFadeableCanvasGroup& fadeable) {
    engine::Component& component = FadedComponent(fadeable);
    if (!component.Object().ActiveSelf()) return;
    engine::TweenHandle tween = CanvasGroupExtensions::FadeOut(CanvasGroupOf(component), FadeSeconds);
    if (tween == engine::TweenEngine::EmptyTween()) return;
    engine::Ref<engine::SceneObject> faded = component.Object();
    TweenExtensions::timeUnscaled(tween).SetOnComplete([faded](const engine::TweenHandle&) {
        if (faded) faded->SetActive(false);
    });
}

} // namespace octolane
