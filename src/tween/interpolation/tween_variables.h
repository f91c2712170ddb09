#pragma once

#include "engine/core/engine_object.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/tweening/tween_handle.h"
#include "tween/records/tween_parameters.h"

namespace octolane {

/// A tween kept together with the value it animates. The value lives in the variable, so a variable stays where it
/// was made; its tween ends with the owner given when it starts.
class TweenVariable {
public:
    TweenVariable() = default;
    TweenVariable(const TweenVariable&) = delete;
    TweenVariable& operator=(const TweenVariable&) = delete;

    /// A paused tween counts as not running.
    bool IsRunning() const { return tween.State() == engine::TweenState::Running; }

    engine::TweenHandle tween;
};

class FloatTweenVariable : public TweenVariable {
public:
    /// Replaces the kept tween without stopping it.
    engine::TweenHandle floatTo(engine::EngineObject& owner, float duration, float endValue, bool isRelative = false);

    float Value = 0.0f;
};

/// Plays a curve over its own length on the physics clock from the moment it is made: `time` runs from 0 to the
/// length (last key time minus first), and Value reads the curve there. With fewer than two keys it never runs.
class AnimationCurveTween : public TweenVariable {
public:
    AnimationCurveTween(engine::EngineObject& owner, engine::Curve curve);

    float Value() const { return curve.Evaluate(time); }

    engine::Curve curve;
    float time = 0.0f; ///< Seconds.
};

/// A chain made empty and unregistered with the variable.
class TweenChainVariable {
public:
    bool IsRunning() const { return tween.State() == engine::TweenState::Running; }

    engine::TweenChain tween;
};

/// A routine's wait until the tween has completed its last iteration; a paused tween keeps it waiting, and a
/// destroyed one ends it.
engine::WaitFor WaitForTween(const engine::TweenHandle& tween);

namespace AnimationCurveExtensions {
/// Seconds from the first key to the last; 0 for fewer than two keys.
float GetCurveLength(const engine::Curve& curve);
} // namespace AnimationCurveExtensions

/// The colour keeping record, with the engine's clamped colour blend.
struct ColorTween : GenericTween<engine::Color> {
    static engine::Color Interpolation(const engine::Color& from, const engine::Color& to, float factor);

    engine::TweenHandle CreateAndStartTween(engine::EngineObject& owner, const TweenGetter<engine::Color>& getter,
                                            TweenSetter<engine::Color> setter) const {
        return TweenParameters::CreateAndStartTween(owner, getter, std::move(setter), Interpolation);
    }
    engine::TweenHandle Start(engine::EngineObject& owner, const TweenGetter<engine::Color>& getter,
                              TweenSetter<engine::Color> setter) {
        return GenericTween::Start(owner, getter, std::move(setter), Interpolation);
    }
};

} // namespace octolane
