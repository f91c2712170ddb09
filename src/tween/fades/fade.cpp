/*
 * Runs a component's fades as one chain of alpha, scale and position tweens that start together. A
 * trigger first makes sure the authored scale and position are recorded, then starts a fade, which
 * replaces the held chain. Two states steer this: stateFadingTo changes when a fade starts and
 * blocks a repeat in the same direction, while FadeTo changes when the chain completes and decides
 * what Switch does.
 */
#include "tween/fades/fade.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tweening/tween_engine.h"
#include "tween/extensions/tween_handle_setters.h"
#include "tween/fades/hierarchy_fades.h"

namespace octolane {
namespace {

// Must match the default argument of FadeOut. The value is exact in a float, so the equality test
// works; another negative value, such as -0.5, would be passed on as the duration.
constexpr float DrawDuration = -1.0f;

engine::TweenHandle LocalScaleTo(engine::Transform& transform, float duration, engine::Vector3 scale, EaseType ease) {
    return engine::TweenEngine::To(transform, duration, engine::TweenConfig().Scale(scale).SetEase(ease));
}

engine::TweenHandle LocalPositionTo(engine::Transform& transform, float duration, engine::Vector3 position) {
    return engine::TweenEngine::To(transform, duration, engine::TweenConfig().LocalPosition(position));
}

} // namespace

void Fade::OnWake() {
    if (!isInitialized) Initialize();
}

// The chain's completion callback holds a plain this, so the chain has to go together with the
// component.
void Fade::OnDestroy() { engine::TweenEngine::Destroy(tween); }

void Fade::Initialize() {
    // A first fade towards the state already set is thereby a repeat: with FadeTo at FadedIn,
    // FadeIn just activates the object.
    stateFadingTo = FadeTo;
    engine::Transform& transform = GetTransform();
    // Recorded before InitialScale is applied, because later scales are factors on the authored
    // one. With an authored scale of 2 and InitialScale 0.5 the object starts at 1, and ScaleIn 1
    // still leads to 2.
    initialLocalScale = transform.LocalScale();
    initialLocalPosition = transform.LocalPosition();
    if (InactiveAtStart) Object().SetActive(false);
    if (InitializeAtStart) {
        GameObjectExtensions::SetAlpha(Object(), InitialAlpha, true);
        if (InitialScale != 1) transform.SetLocalScale(initialLocalScale * InitialScale);
    }
    // Set before Trigger, which would otherwise run Initialize again and record the scale already
    // changed by InitialScale as the authored one.
    isInitialized = true;
    if (PlayAtStart) {
        PlayAtStart = false;
        Trigger(this, TriggerAction::Switch);
    }
}

void Fade::Trigger(engine::EngineObject* /*source*/, TriggerAction action) {
    // A trigger can arrive before OnWake. Initializing here makes the later OnWake do nothing, and
    // the two start options are cleared first so that Initialize neither hides the object nor
    // starts a fade of its own.
    if (!isInitialized) {
        if (InactiveAtStart) {
            engine::Log::Warning("Disabling property InactiveAtStart that would conflict because Fade is triggered but "
                                 "not started yet (next Start would set object inactive).",
                                 &Object());
            InactiveAtStart = false;
        }
        if (PlayAtStart) {
            engine::Log::Warning("Disabling property PlayAtStart that would conflict because Fade is triggered but not "
                                 "started yet (next Start would set re-trigger the fade).",
                                 &Object());
            PlayAtStart = false;
        }
        Initialize();
    }
    switch (action) {
    case TriggerAction::On: FadeIn(); break;
    case TriggerAction::Off: FadeOut(); break;
    case TriggerAction::Switch:
        // FadeTo still holds the old state while a fade runs, so a second Switch during a fade
        // asks for the same direction again and is ignored. On and Off can reverse a running fade.
        if (FadeTo == FadeState::FadedOut)
            FadeIn();
        else if (FadeTo == FadeState::FadedIn)
            FadeOut();
        else
            engine::Log::Warning("Switch action is used on '" + Object().Name() + "' that has no fade state to switch",
                                 &Object());
        break;
    }
}

engine::TweenChain Fade::NewChain() {
    // Without this the old chain would go on writing the same alpha, scale and position as the new
    // one.
    engine::TweenEngine::Destroy(tween);
    engine::TweenChain chain;
    chain.SetOwner(*this);
    tween = chain;
    return chain;
}

void Fade::FadeIn() {
    // Comes before the repeat check, so the object is activated even when no new fade starts.
    Object().SetActive(true);
    if (stateFadingTo == FadeState::FadedIn) return;
    stateFadingTo = FadeState::FadedIn;
    engine::Transform& transform = GetTransform();
    // Undoes any offset left by an earlier fade, so TranslationIn starts from the authored
    // position.
    transform.SetLocalPosition(initialLocalPosition);
    if (InitializeAtStart) {
        GameObjectExtensions::SetAlpha(Object(), InitialAlpha, true);
        if (InitialScale != 1) transform.SetLocalScale(initialLocalScale * InitialScale);
    } else {
        transform.SetLocalScale(initialLocalScale);
    }
    // Drawn once, so that alpha, scale and position end together although Duration is a range.
    float duration = Duration.GetValue();
    float delay = Delay.GetValue();

    engine::TweenChain chain = NewChain();
    // The alpha tween gets no delay of its own, since the chain carries the delay for all its
    // parts. The handle is empty when the hierarchy has nothing to fade; scale still runs then.
    engine::TweenHandle alpha = GameObjectExtensions::FadeIn(Object(), duration, AlphaIn, 0.0f, EaseType::Linear);
    if (!alpha.IsEmpty()) chain.Insert(0, alpha);
    chain.Insert(0, LocalScaleTo(transform, duration, initialLocalScale * ScaleIn, ScaleEase));
    if (TranslationIn != engine::Vector3::Zero())
        chain.Insert(0, LocalPositionTo(transform, duration, initialLocalPosition + TranslationIn));
    chain.SetDelay(delay);
    chain.SetOnComplete([this](const engine::TweenHandle&) {
        FadeTo = FadeState::FadedIn;
        tween = {};
    });
    TweenExtensions::start(chain);
}

void Fade::FadeOut(float overrideDuration, std::function<void()> onFadedOut) {
    // Returning here leaves stateFadingTo as it was and does not call onFadedOut, so callers can't
    // count on the callback for an inactive object or a repeated request.
    if (!Object().ActiveInHierarchy() || stateFadingTo == FadeState::FadedOut) return;
    stateFadingTo = FadeState::FadedOut;
    float duration = overrideDuration == DrawDuration ? Duration.GetValue() : overrideDuration;
    float delay = Delay.GetValue();
    engine::Transform& transform = GetTransform();

    engine::TweenChain chain = NewChain();
    engine::TweenHandle alpha =
        GameObjectExtensions::FadeOut(Object(), duration, FadeOutAction, AlphaOut, 0.0f, EaseType::Linear);
    if (!alpha.IsEmpty()) chain.Insert(0, alpha);
    chain.Insert(0, LocalScaleTo(transform, duration, initialLocalScale * ScaleOut, EaseType::Linear));
    if (TranslationOut != engine::Vector3::Zero())
        chain.Insert(0, LocalPositionTo(transform, duration, initialLocalPosition + TranslationOut));
    chain.SetDelay(delay);
    chain.SetOnComplete([this, onFadedOut = std::move(onFadedOut)](const engine::TweenHandle&) {
        FadeTo = FadeState::FadedOut;
        tween = {};
        // Called last, because the callback may start another fade: clearing the handle after it
        // would drop the new chain from tween.
        if (onFadedOut) onFadedOut();
    });
    TweenExtensions::start(chain);
}

REFLECT(Fade, engine::Component) {
    FIELDS(FadeTo, InitializeAtStart, InitialAlpha, InitialScale, InactiveAtStart, PlayAtStart, FadeOutAction, Delay,
           Duration, AlphaIn, AlphaOut, ScaleIn, ScaleOut, ScaleEase, TranslationIn, TranslationOut);
    type.Property("State", &Fade::State, &Fade::SetState);
    METHODS(Trigger, FadeIn, Initialize);
}

} // namespace octolane
