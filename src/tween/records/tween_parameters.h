#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/engine_object.h"
#include "engine/tweening/tween_engine.h"
#include "engine/tweening/tween_handle.h"
#include "foundation/maths/tween_utils.h"
#include "tween/extensions/tween_handle_setters.h"
#include "tween/extensions/value_tweens.h"

namespace octolane {

/// Which ends of a record's tween it gives itself: the other end is the value at start.
enum class TweenDirection : int32_t { To = 0, From = 1, FromTo = 2 };

/// How long a designer's tween waits and runs, and how it eases.
struct BaseTweenParameters {
    float delay = 0.0f;     ///< Seconds.
    float duration = 0.25f; ///< Seconds.
    EaseType ease = EaseType::Linear;
};

template <class T>
using TweenGetter = std::function<T()>;
template <class T>
using TweenSetter = std::function<void(T)>;
/// The value at a fraction between two values.
template <class T>
using TweenInterpolator = std::function<T(const T& from, const T& to, float factor)>;

namespace detail {
/// A tween of a fraction from 0 to 1 over the record's duration, fed through the interpolator to the setter. Its
/// target is the owner, so that it ends, silently, with the component that keeps the record.
template <class T>
engine::TweenHandle StartFraction(engine::EngineObject& owner, float duration, float delay, EaseType ease, T from, T to,
                                  TweenSetter<T> setter, TweenInterpolator<T> interpolator) {
    auto fraction = [from, to, setter = std::move(setter), interpolator = std::move(interpolator)](float f) {
        setter(interpolator(from, to, f));
    };
    engine::TweenHandle tween = TweenExtensions::floatFuncTo(owner, fraction, [] { return 0.0f; }, duration, 1.0f);
    return TweenExtensions::eases(TweenExtensions::delays(tween, delay), ease);
}
} // namespace detail

/// A designer's tween of a value of type T, from or to configured values.
template <class T>
struct TweenParameters : BaseTweenParameters {
    TweenDirection direction = TweenDirection::To;
    T from{};
    T to{};

    bool from_visibility() const { return direction != TweenDirection::To; }
    bool to_visibility() const { return direction != TweenDirection::From; }

    /// The ends of a run, the value at start standing in for the end that the direction does not give.
    void GetFromAndToValue(const TweenGetter<T>& getter, T& fromValue, T& toValue) const {
        fromValue = direction == TweenDirection::To ? getter() : from;
        toValue = direction == TweenDirection::From ? getter() : to;
    }

    /// One run, which shows its start value at once, also through its delay; the handle is not kept.
    engine::TweenHandle CreateAndStartTween(engine::EngineObject& owner, const TweenGetter<T>& getter,
                                            TweenSetter<T> setter, TweenInterpolator<T> interpolator) const {
        T fromValue, toValue;
        GetFromAndToValue(getter, fromValue, toValue);
        setter(fromValue);
        return detail::StartFraction(owner, duration, delay, ease, fromValue, toValue, std::move(setter),
                                     std::move(interpolator));
    }
};

/// The handle of a record's last run, which the record destroys before it starts again.
class HeldTween {
public:
    /// A held tween that has not completed its last iteration; one that somebody else destroyed counts as done.
    bool IsRunning() const { return tween.IsRunning(); }
    bool IsCompleted() const { return !IsRunning(); }

    /// With complete, the value jumps to its end and the completion handler runs; without, neither.
    void Destroy(bool complete = false) {
        if (complete)
            tween.CompleteAndDestroy();
        else
            tween.Destroy();
        tween = {};
    }

    engine::TweenHandle tween; ///< The last run; empty when idle.
};

/// A tween record that keeps its running tween.
template <class T>
struct GenericTween : TweenParameters<T>, HeldTween {
    engine::TweenHandle Start(engine::EngineObject& owner, const TweenGetter<T>& getter, TweenSetter<T> setter,
                              TweenInterpolator<T> interpolator) {
        Destroy(false);
        tween = this->CreateAndStartTween(owner, getter, std::move(setter), std::move(interpolator));
        return tween;
    }
};

/// The engine's linear blend of floats, its fraction clamped, so overshooting eases stop at the ends.
float ClampedLerp(const float& from, const float& to, float factor);

struct FloatTweenParameters : TweenParameters<float> {
    engine::TweenHandle CreateAndStartTween(engine::EngineObject& owner, const TweenGetter<float>& getter,
                                            TweenSetter<float> setter) const {
        return TweenParameters::CreateAndStartTween(owner, getter, std::move(setter), ClampedLerp);
    }
};

struct FloatTween : GenericTween<float> {
    engine::TweenHandle Start(engine::EngineObject& owner, const TweenGetter<float>& getter,
                              TweenSetter<float> setter) {
        return GenericTween::Start(owner, getter, std::move(setter), ClampedLerp);
    }
};

} // namespace octolane
