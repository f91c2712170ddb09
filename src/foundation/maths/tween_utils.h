#pragma once

#include "engine/tweening/ease.h"

namespace octolane {

using engine::EaseType;

/// The ease curves as the framework evaluates them where it remaps a value without a tween.
namespace TweenUtils {

/// The curve on normalised time, not clamped; Linear and any number outside 1..31 give the value itself.
float GetEased01Value(float value, EaseType ease);
/// The curve at elapsed time `value` of a change from startValue by diffValue over duration, as a tween of that ease
/// gives it; Punch does not add the start value.
float GetEasedValue(EaseType ease, float value, float startValue, float diffValue, float duration);

} // namespace TweenUtils
} // namespace octolane
