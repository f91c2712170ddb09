#pragma once

#include <cstdint>

namespace engine {

class Curve;

/// The 32 named shapes of a timed change. Scenes store the number, so the numbering is fixed; any other number
/// evaluates as Linear.
enum class EaseType : int32_t {
    Linear = 0,
    SineIn = 1,
    SineOut = 2,
    SineInOut = 3,
    QuadIn = 4,
    QuadOut = 5,
    QuadInOut = 6,
    CubicIn = 7,
    CubicOut = 8,
    CubicInOut = 9,
    QuartIn = 10,
    QuartOut = 11,
    QuartInOut = 12,
    QuintIn = 13,
    QuintOut = 14,
    QuintInOut = 15,
    ExpoIn = 16,
    ExpoOut = 17,
    ExpoInOut = 18,
    CircIn = 19,
    CircOut = 20,
    CircInOut = 21,
    ElasticIn = 22,
    ElasticOut = 23,
    ElasticInOut = 24,
    Punch = 25,
    BackIn = 26,
    BackOut = 27,
    BackInOut = 28,
    BounceIn = 29,
    BounceOut = 30,
    BounceInOut = 31,
};

inline constexpr int EaseTypeCount = 32;

/// The ease curves, once for the whole system: the tween core evaluates them for every tween, and the framework's
/// easing helpers on normalised time.
namespace Ease {

/// The curve at elapsed time `elapsed` of a change from `start` by `change` over `duration` seconds: start + change
/// × f(elapsed / duration), except Punch, which is change × f and ignores the start. A duration of 0 is not guarded.
float Evaluate(EaseType ease, float elapsed, float start, float change, float duration);

/// f(value) of the curve on normalised time; the input is not clamped, so the formulas extrapolate.
float Evaluate01(float value, EaseType ease);

/// A keyed curve used as an ease: start + change × curve(elapsed / duration).
float EvaluateCurve(const Curve& curve, float elapsed, float start, float change, float duration);

/// The four-argument form as a plain function, for code that keeps one per value it animates.
using Function = float (*)(float elapsed, float start, float change, float duration);
Function FunctionOf(EaseType ease);

} // namespace Ease
} // namespace engine
