#pragma once

#include <functional>

#include "engine/math/color.h"
#include "engine/tweening/ease.h"
#include "foundation/maths/tween_utils.h"

namespace octolane {

/// Turns a fraction from 0 to 1 into a value and hands it on; several can share one driving tween.
class IInterpolator {
public:
    virtual ~IInterpolator() = default;
    virtual void Update(float factor) = 0;
};

/// An interpolator between two values of T, eased unless Linear.
template <class T>
class AbstractInterpolator : public IInterpolator {
public:
    AbstractInterpolator(T source, T target, std::function<void(T)> setter, EaseType ease)
        : source(source), target(target), setter(std::move(setter)), ease(ease),
          easeFunc(engine::Ease::FunctionOf(ease)) {}

    void Update(float factor) override {
        if (ease != EaseType::Linear) factor = easeFunc(factor, 0, 1, 1);
        setter(Interpolate(factor));
    }

    virtual T Interpolate(float factor) = 0;

    T source;
    T target;
    std::function<void(T)> setter;
    EaseType ease = EaseType::Linear;
    engine::Ease::Function easeFunc = nullptr;
};

/// A linear blend with the factor clamped, so overshooting eases stop at the ends.
class FloatInterpolator : public AbstractInterpolator<float> {
public:
    using AbstractInterpolator::AbstractInterpolator;
    float Interpolate(float factor) override;
};

class ColorInterpolator : public AbstractInterpolator<engine::Color> {
public:
    using AbstractInterpolator::AbstractInterpolator;
    engine::Color Interpolate(float factor) override;
};

} // namespace octolane
