/*
 * Runs tweens whose current value is stored in a variable object and read back through a getter.
 * The setter and getter lambdas hold the variable's address, which is why such a variable must not
 * move while its tween lives. The curve tween stores only a time; its value is evaluated from the
 * curve on demand.
 */
#include "tween/interpolation/tween_variables.h"

#include "engine/core/reflection.h"
#include "tween/extensions/tween_handle_setters.h"
#include "tween/extensions/value_tweens.h"

namespace octolane {

engine::TweenHandle FloatTweenVariable::floatTo(engine::EngineObject& owner, float duration, float endValue,
                                                bool isRelative) {
    tween = TweenExtensions::floatFuncTo(
        owner, [this](float value) { Value = value; }, [this] { return Value; }, duration, endValue, isRelative);
    return tween;
}

AnimationCurveTween::AnimationCurveTween(engine::EngineObject& owner, engine::Curve curve) : curve(std::move(curve)) {
    float length = AnimationCurveExtensions::GetCurveLength(this->curve);
    if (this->curve.Keys().size() < 2) return;
    // The end value and the duration are both the length, so under the linear ease time advances
    // one second per second.
    tween = TweenExtensions::floatFuncTo(
        owner, [this](float value) { time = value; }, [this] { return time; }, length, length);
    TweenExtensions::updateTypeIs(TweenExtensions::eases(tween, EaseType::Linear),
                                  engine::TweenUpdateType::FixedUpdate);
}

engine::WaitFor WaitForTween(const engine::TweenHandle& tween) {
    // The handle is captured by value, because the condition is polled long after this call's
    // reference may have gone.
    return engine::While([tween] { return tween.IsRunning(); });
}

float AnimationCurveExtensions::GetCurveLength(const engine::Curve& curve) {
    auto keys = curve.Keys();
    if (keys.size() < 2) return 0.0f;
    // Keys at 1 and 4 seconds give 3.
    return keys.back().time - keys.front().time;
}

engine::Color ColorTween::Interpolation(const engine::Color& from, const engine::Color& to, float factor) {
    return engine::Color::Lerp(from, to, factor);
}

REFLECT_STRUCT(ColorTween) { FIELDS(delay, duration, ease, direction, from, to); }

} // namespace octolane
