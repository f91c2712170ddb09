#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

namespace engine {

/// Scalar maths. Angles are degrees unless a name says radians. Everything stays finite on finite input.
namespace Mathf {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
/// The smallest positive normal float, as the engine has always used it.
inline constexpr float Epsilon = 1.17549435e-38f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr int Min(int a, int b) { return a < b ? a : b; }
constexpr int Max(int a, int b) { return a > b ? a : b; }
/// The smallest / largest of the values; 0 for an empty span.
float Min(std::span<const float> values);
float Max(std::span<const float> values);
int Min(std::span<const int> values);
int Max(std::span<const int> values);

inline float Sqrt(float f) { return std::sqrt(f); }
/// Trigonometry in radians, as in the C library.
inline float Sin(float r) { return std::sin(r); }
inline float Cos(float r) { return std::cos(r); }
/// Halves go to the even number: Round(2.5) == 2, Round(-1.5) == -2.
inline float Round(float f) {
    float r = std::round(f); // halves away from zero
    if (std::fabs(f - std::trunc(f)) == 0.5f) r = 2.0f * std::round(f * 0.5f);
    return r;
}
inline int RoundToInt(float f) { return static_cast<int>(Round(f)); }
/// 1 for zero and positive values (also -0), -1 for negative ones.
constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

constexpr float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
/// NaN passes through unchanged.
constexpr float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
/// Where value lies between a and b, clamped to 0..1; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }

/// t wrapped into 0..length (length > 0).
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
/// t bounced between 0 and length.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
/// The shortest difference between two angles, in -180..180.
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}
/// Lerp that turns the short way round.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}
/// Hermite ease between from and to, t clamped to 0..1.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

/// Smooth 2D noise in 0..1, the same for the same input on every machine and run.
float PerlinNoise(float x, float y);

/// The smallest power of two >= value (0 for value <= 0; 2^30 at most).
int NextPowerOfTwo(int value);
/// The power of two nearest to value (0 for value <= 0).
int ClosestPowerOfTwo(int value);

/// The exact sRGB transfer curve, for values in 0..1.
float GammaToLinearSpace(float value);
float LinearToGammaSpace(float value);

} // namespace Mathf
} // namespace engine
