#pragma once

#include "foundation/random/value_ranges.h"
#include "tween/records/tween_parameters.h"

namespace octolane {

/// As BaseTweenParameters, with the delay and the duration drawn from ranges at each run.
struct BaseRangeTweenParameters {
    FloatRange delay{0.0f};     ///< Seconds.
    FloatRange duration{0.25f}; ///< Seconds.
    EaseType ease = EaseType::Linear;
};

/// A designer's tween whose configured ends are drawn from ranges of T at each run.
template <class T, class R>
struct RangeTweenParameters : BaseRangeTweenParameters {
    TweenDirection direction = TweenDirection::To;
    R from{};
    R to{};

    bool from_visibility() const { return direction != TweenDirection::To; }
    bool to_visibility() const { return direction != TweenDirection::From; }

    void GetFromAndToValue(const TweenGetter<T>& getter, T& fromValue, T& toValue) const {
        fromValue = direction == TweenDirection::To ? getter() : from.Value();
        toValue = direction == TweenDirection::From ? getter() : to.Value();
    }

    /// One run; unlike the fixed record, the value keeps what it had until the first update after the delay.
    engine::TweenHandle CreateAndStartTween(engine::EngineObject& owner, const TweenGetter<T>& getter,
                                            TweenSetter<T> setter, TweenInterpolator<T> interpolator) const {
        T fromValue, toValue;
        GetFromAndToValue(getter, fromValue, toValue);
        float drawnDuration = duration.Value();
        float drawnDelay = delay.Value();
        return detail::StartFraction(owner, drawnDuration, drawnDelay, ease, fromValue, toValue, std::move(setter),
                                     std::move(interpolator));
    }
};

template <class T, class R>
struct GenericRangeTween : RangeTweenParameters<T, R>, HeldTween {
    engine::TweenHandle Start(engine::EngineObject& owner, const TweenGetter<T>& getter, TweenSetter<T> setter,
                              TweenInterpolator<T> interpolator) {
        Destroy(false);
        tween = this->CreateAndStartTween(owner, getter, std::move(setter), std::move(interpolator));
        return tween;
    }
};

struct FloatRangeTweenParameters : RangeTweenParameters<float, FloatRange> {};

} // namespace octolane
