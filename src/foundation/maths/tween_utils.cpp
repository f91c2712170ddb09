/*
 * Passes normalised and timed ease queries unchanged to the engine's evaluators, keeping no curve
 * or state of its own.
 */
#include "foundation/maths/tween_utils.h"

namespace octolane::TweenUtils {

float GetEased01Value(float value, EaseType ease) { return engine::Ease::Evaluate01(value, ease); }

float GetEasedValue(EaseType ease, float value, float startValue, float diffValue, float duration) {
    return engine::Ease::Evaluate(ease, value, startValue, diffValue, duration);
}

} // namespace octolane::TweenUtils
