/*
 * Computes the value of a timed change along a named ease curve. Evaluate sends Linear and unnamed
 * numbers down a straight line, works out the sine, exponential, elastic and punch curves with
 * their end cases, and leaves the rest to PolynomialShape, which needs only normalised time. The
 * Functions table holds one instantiation of EvaluateAs per ease, and these call back into
 * Evaluate, so both routes give the same result.
 */
#include "engine/tweening/ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/reflection.h"
#include "engine/math/curve.h"

namespace engine {

REFLECT_ENUM(EaseType, Linear, SineIn, SineOut, SineInOut, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut,
             QuartIn, QuartOut, QuartInOut, QuintIn, QuintOut, QuintInOut, ExpoIn, ExpoOut, ExpoInOut, CircIn, CircOut,
             CircInOut, ElasticIn, ElasticOut, ElasticInOut, Punch, BackIn, BackOut, BackInOut, BounceIn, BounceOut,
             BounceInOut)

namespace {

constexpr double Pi = std::numbers::pi;
constexpr float TwoPiFloat = 6.2831855f;

constexpr float BackOvershoot = 1.70158f;
constexpr float BackOvershootPlusOne = 2.70158f;
constexpr float BackInOutOvershoot = 2.5949094f; // 1.70158 × 1.525
constexpr float BackInOutOvershootPlusOne = 3.5949094f;

// The float literal is widened to double, so the period is about 0.300000012 and not 0.3.
constexpr double ElasticPeriod = 0.3f;
constexpr double ElasticInOutPeriod = 0.3f * 1.5f; // the float product 0.45000002, not 0.45
constexpr float PunchPeriod = 0.3f;

constexpr float BounceFactor = 7.5625f;

// The curves below take normalised time and return the 0..1 shape; the special cases compare raw arguments, so
// they are decided by the caller, which knows the elapsed time and the duration.

float Bounce(float u) {
    // Four parabolas with their low points at 0, 0.75, 0.9375 and 0.984375, meeting at height 1.
    // At u = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1; the second, with w = -0.5 / 2.75, gives
    // 0.25 + 0.75 = 1.
    if (u < 1.0 / 2.75) return BounceFactor * u * u;
    if (u < 2.0 / 2.75) {
        float w = u - 1.5f / 2.75f;
        return BounceFactor * w * w + 0.75f;
    }
    if (u < 2.5 / 2.75) {
        float w = u - 2.25f / 2.75f;
        return BounceFactor * w * w + 0.9375f;
    }
    float w = u - 2.625f / 2.75f;
    return BounceFactor * w * w + 0.984375f;
}

double Power2(double exponent) { return std::pow(2.0, exponent); }

double ElasticWave(double w, double period) {
    // The quarter-period shift makes the wave -1 at w = 0. ElasticOut thus starts at -1 + 1 = 0,
    // ElasticIn ends at 1, and both halves of ElasticInOut meet at 0.5.
    double shift = period / 4.0;
    return std::sin((w - shift) * 2.0 * Pi / period);
}

// Shapes whose special cases depend only on normalised time; the double-precision ones round once, in the caller.
float PolynomialShape(EaseType ease, float u) {
    // The InOut shapes run on doubled time: below 1 is the In half, from 1 on the Out half.
    // QuadInOut at u = 0.75 has v = 1.5 and gives -0.5 * (0.5 * -1.5 - 1) = 0.875.
    float v = 2.0f * u;
    switch (ease) {
    case EaseType::QuadIn: return u * u;
    case EaseType::QuadOut: return -u * (u - 2.0f);
    case EaseType::QuadInOut:
        if (v < 1.0f) return 0.5f * v * v;
        return -0.5f * ((v - 1.0f) * (v - 3.0f) - 1.0f);
    case EaseType::CubicIn: return u * u * u;
    case EaseType::CubicOut: {
        float w = u - 1.0f;
        return w * w * w + 1.0f;
    }
    case EaseType::CubicInOut: {
        if (v < 1.0f) return 0.5f * v * v * v;
        float w = v - 2.0f;
        return 0.5f * (w * w * w + 2.0f);
    }
    case EaseType::QuartIn: return u * u * u * u;
    case EaseType::QuartOut: {
        float w = u - 1.0f;
        return -(w * w * w * w - 1.0f);
    }
    case EaseType::QuartInOut: {
        if (v < 1.0f) return 0.5f * v * v * v * v;
        float w = v - 2.0f;
        return -0.5f * (w * w * w * w - 2.0f);
    }
    case EaseType::QuintIn: return u * u * u * u * u;
    case EaseType::QuintOut: {
        float w = u - 1.0f;
        return w * w * w * w * w + 1.0f;
    }
    case EaseType::QuintInOut: {
        if (v < 1.0f) return 0.5f * v * v * v * v * v;
        float w = v - 2.0f;
        return 0.5f * (w * w * w * w * w + 2.0f);
    }
    // The root is real only for u from -1 to 1, so this curve does not extrapolate past the end as
    // the polynomials do.
    case EaseType::CircIn: return -(std::sqrt(1.0f - u * u) - 1.0f);
    case EaseType::CircOut: {
        float w = u - 1.0f;
        return std::sqrt(1.0f - w * w);
    }
    case EaseType::CircInOut: {
        if (v < 1.0f) return -0.5f * (std::sqrt(1.0f - v * v) - 1.0f);
        float w = v - 2.0f;
        return 0.5f * (std::sqrt(1.0f - w * w) + 1.0f);
    }
    // Dips below 0 before it rises: u = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088. The
    // two constants must differ by 1 for the curve to end at 1.
    case EaseType::BackIn: return u * u * (BackOvershootPlusOne * u - BackOvershoot);
    case EaseType::BackOut: {
        float w = u - 1.0f;
        return w * w * (BackOvershootPlusOne * w + BackOvershoot) + 1.0f;
    }
    case EaseType::BackInOut: {
        if (v < 1.0f) return 0.5f * (v * v * (BackInOutOvershootPlusOne * v - BackInOutOvershoot));
        float w = v - 2.0f;
        return 0.5f * (w * w * (BackInOutOvershootPlusOne * w + BackInOutOvershoot) + 2.0f);
    }
    case EaseType::BounceIn: return 1.0f - Bounce(1.0f - u);
    case EaseType::BounceOut: return Bounce(u);
    case EaseType::BounceInOut:
        // Each half plays a full bounce at half height. At u = 0.25, Bounce(0.5) is 0.765625, so
        // the result is 0.5 * 0.234375, about 0.117.
        if (u < 0.5f) return 0.5f * (1.0f - Bounce(1.0f - 2.0f * u));
        return 0.5f * Bounce(2.0f * u - 1.0f) + 0.5f;
    default: return u;
    }
}

float Punch(float elapsed, float u) {
    // At u = 1 the damped sine is still about 0.00085, so the end is set to 0 exactly.
    if (elapsed == 0.0f || u == 1.0f) return 0.0f;
    return std::pow(2.0f, -10.0f * u) * std::sin(u * TwoPiFloat / PunchPeriod);
}

float Rounded(double start, double change, double shape) { return static_cast<float>(start + change * shape); }

bool IsNamed(EaseType ease) {
    auto value = static_cast<int32_t>(ease);
    // Linear, number 0, is left out on purpose: it shares the straight-line formula with unnamed
    // numbers.
    return value >= 1 && value < EaseTypeCount;
}

template <EaseType E>
float EvaluateAs(float elapsed, float start, float change, float duration) {
    // The ease is a template argument because a plain four-argument function pointer has no room
    // to carry it.
    return Ease::Evaluate(E, elapsed, start, change, duration);
}

template <size_t... I>
constexpr std::array<Ease::Function, EaseTypeCount> MakeFunctions(std::index_sequence<I...>) {
    return {&EvaluateAs<static_cast<EaseType>(I)>...};
}

// Indexed by the enum's number, so the eases must run from 0 to EaseTypeCount - 1 without gaps.
constexpr auto Functions = MakeFunctions(std::make_index_sequence<EaseTypeCount>());

} // namespace

float Ease::Evaluate(EaseType ease, float elapsed, float start, float change, float duration) {
    // Multiplies before dividing, so the last bits can differ from start + change * u.
    if (!IsNamed(ease)) return start + change * elapsed / duration;

    float u = elapsed / duration;
    double v = 2.0 * u;
    switch (ease) {
    case EaseType::SineIn: return Rounded(start, change, 1.0 - std::cos(u * Pi / 2.0));
    case EaseType::SineOut: return Rounded(start, change, std::sin(u * Pi / 2.0));
    case EaseType::SineInOut: return Rounded(start, change, -0.5 * (std::cos(Pi * u) - 1.0));
    case EaseType::ExpoIn:
        // The power does not reach 0: at u = 0 it is 2^-10, about 0.001 of the change. The
        // exponential cases therefore return their exact ends separately.
        if (elapsed == 0.0f) return start;
        return Rounded(start, change, Power2(10.0 * (u - 1.0)));
    case EaseType::ExpoOut:
        if (elapsed == duration) return start + change;
        return Rounded(start, change, 1.0 - Power2(-10.0 * u));
    case EaseType::ExpoInOut:
        if (elapsed == 0.0f) return start;
        if (elapsed == duration) return start + change;
        // The halves meet in the middle: at v = 1 both this formula and the next give 0.5.
        if (v < 1.0) return Rounded(start, change, 0.5 * Power2(10.0 * (v - 1.0)));
        return Rounded(start, change, 0.5 * (2.0 - Power2(-10.0 * (v - 1.0))));
    case EaseType::ElasticIn: {
        if (elapsed == 0.0f) return start;
        if (u == 1.0f) return start + change;
        double w = u - 1.0;
        return Rounded(start, change, -(Power2(10.0 * w) * ElasticWave(w, ElasticPeriod)));
    }
    case EaseType::ElasticOut:
        if (elapsed == 0.0f) return start;
        if (u == 1.0f) return start + change;
        return Rounded(start, change, Power2(-10.0 * u) * ElasticWave(u, ElasticPeriod) + 1.0);
    case EaseType::ElasticInOut: {
        if (elapsed == 0.0f) return start;
        // Doubling a float is exact in double, so this holds just when u is 1.
        if (static_cast<float>(v) == 2.0f) return start + change;
        double w = v - 1.0;
        if (v < 1.0) return Rounded(start, change, -0.5 * Power2(10.0 * w) * ElasticWave(w, ElasticInOutPeriod));
        return Rounded(start, change, 0.5 * Power2(-10.0 * w) * ElasticWave(w, ElasticInOutPeriod) + 1.0);
    }
    case EaseType::Punch: return change * Punch(elapsed, u);
    default: return start + change * PolynomialShape(ease, u);
    }
}

float Ease::Evaluate01(float value, EaseType ease) { return Evaluate(ease, value, 0.0f, 1.0f, 1.0f); }

float Ease::EvaluateCurve(const Curve& curve, float elapsed, float start, float change, float duration) {
    return start + change * curve.Evaluate(elapsed / duration);
}

Ease::Function Ease::FunctionOf(EaseType ease) {
    auto value = static_cast<int32_t>(ease);
    // Numbers outside the table get the Linear entry, which matches what Evaluate does with them.
    if (value < 0 || value >= EaseTypeCount) return Functions[0];
    return Functions[static_cast<size_t>(value)];
}

} // namespace engine
