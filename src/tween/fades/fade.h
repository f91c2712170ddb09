#pragma once

#include <functional>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/tweening/tween_handle.h"
#include "foundation/maths/tween_utils.h"
#include "foundation/random/value_ranges.h"
#include "tween/fades/fade_types.h"

namespace octolane {

/// Makes its object appear and disappear through alpha, scale and position, when something triggers it.
class Fade : public engine::Component {
public:
    /// Called from controls, events of other components or animation events; the source is not used.
    void Trigger(engine::EngineObject* source, TriggerAction action);
    void FadeIn();
    /// An overrideDuration of exactly -1 draws the duration from Duration.
    void FadeOut(float overrideDuration = -1.0f, std::function<void()> onFadedOut = {});
    void Initialize();

    /// True when settled faded in; writing sets the settled state without fading.
    bool State() const { return FadeTo == FadeState::FadedIn; }
    void SetState(bool value) { FadeTo = value ? FadeState::FadedIn : FadeState::FadedOut; }
    bool IsFading() const { return tween.IsRunning(); }

    void OnWake() override;
    void OnDestroy() override;

    FadeState FadeTo = FadeState::FadedIn; ///< Written when a fade completes.
    bool InitializeAtStart = false;
    float InitialAlpha = 0.0f;
    float InitialScale = 1.0f; ///< Factor on the authored scale; ignored when exactly 1.
    bool InactiveAtStart = false;
    bool PlayAtStart = false;
    FadeOutEndAction FadeOutAction = FadeOutEndAction::Inactive;
    FloatRange Delay{0.0f};    ///< Seconds, drawn for each fade.
    FloatRange Duration{1.0f}; ///< Seconds, drawn for each fade.
    float AlphaIn = 1.0f;
    float AlphaOut = 0.0f;
    float ScaleIn = 1.0f;                  ///< Factor on the authored scale.
    float ScaleOut = 0.0f;                 ///< Factor on the authored scale.
    EaseType ScaleEase = EaseType::Linear; ///< Of the fade-in scale only.
    engine::Vector3 TranslationIn;         ///< Local offset from the authored position.
    engine::Vector3 TranslationOut;        ///< Local offset from the authored position.

private:
    REFLECT_FRIEND(Fade);

    /// A new held chain, after the running one is destroyed.
    engine::TweenChain NewChain();

    FadeState stateFadingTo = FadeState::FadedIn; ///< Where the last started fade goes.
    engine::Vector3 initialLocalScale = engine::Vector3::One();
    engine::Vector3 initialLocalPosition;
    bool isInitialized = false;
    engine::TweenHandle tween; ///< The running fade's chain; empty when none is held.
};

} // namespace octolane
