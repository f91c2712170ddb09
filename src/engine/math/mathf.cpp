/*
 * Scans spans for their extremes, makes repeatable 2D gradient noise, finds powers of two near an
 * integer and converts between sRGB and linear values. The noise reads a table shuffled at compile
 * time and constant from then on, so no call depends on an earlier one. ClosestPowerOfTwo builds
 * on NextPowerOfTwo and inherits its cap.
 */
#include "engine/math/mathf.h"

#include <array>

namespace engine::Mathf {

namespace {
template <class T>
T MinOf(std::span<const T> values) {
    if (values.empty()) return T{};
    T result = values[0];
    // A NaN after the first element fails the comparison and is skipped; a NaN in first place
    // stays the result. MaxOf behaves the same.
    for (T v : values)
        result = v < result ? v : result;
    return result;
}
template <class T>
T MaxOf(std::span<const T> values) {
    if (values.empty()) return T{};
    T result = values[0];
    for (T v : values)
        result = v > result ? v : result;
    return result;
}
} // namespace

float Min(std::span<const float> values) { return MinOf(values); }
float Max(std::span<const float> values) { return MaxOf(values); }
int Min(std::span<const int> values) { return MinOf(values); }
int Max(std::span<const int> values) { return MaxOf(values); }

namespace {

// A fixed permutation of 0..255, shuffled once from a constant seed with splitmix64.
constexpr std::array<uint8_t, 512> MakePermutation() {
    std::array<uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i)
        p[i] = static_cast<uint8_t>(i);
    uint64_t state = 0x6f63746f6c616e65ull;
    // Fisher-Yates: j falls in 0..i and values are only swapped, so each byte value stays in the
    // table exactly once.
    for (int i = 255; i > 0; --i) {
        state += 0x9e3779b97f4a7c15ull;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        int j = static_cast<int>(z % static_cast<uint64_t>(i + 1));
        uint8_t t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
    // PerlinNoise chains lookups without wrapping; its largest index is 255 + 255 + 1 = 511, which
    // two copies just cover.
    std::array<uint8_t, 512> doubled{};
    for (int i = 0; i < 512; ++i)
        doubled[i] = p[i & 255];
    return doubled;
}
constexpr std::array<uint8_t, 512> permutation = MakePermutation();

// Goes from 0 to 1 with zero slope at both ends, so neighbouring noise cells join smoothly.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
    }
}

} // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    float fx = std::floor(x), fy = std::floor(y);
    // The mask also works below zero: x = -0.25 has floor -1, which becomes cell 255 with fraction
    // 0.75. The pattern repeats every 256 units.
    int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
    int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
    x -= fx;
    y -= fy;
    float u = Fade(x), v = Fade(y);
    int a = permutation[xi] + yi, b = permutation[xi + 1] + yi;
    float n = LerpUnclamped(
        LerpUnclamped(Gradient(permutation[a], x, y), Gradient(permutation[b], x - 1, y), u),
        LerpUnclamped(Gradient(permutation[a + 1], x, y - 1), Gradient(permutation[b + 1], x - 1, y - 1), u), v);
    // n lies within -1..1 for this gradient set.
    return Clamp01(0.5f + 0.5f * n);
}

int NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    if (value > (1 << 30)) return 1 << 30;
    // Fills every bit below the top one, then adds 1: 5 gives 4, then 7, then 8. Subtracting first
    // keeps exact powers, so 8 stays 8.
    uint32_t v = static_cast<uint32_t>(value) - 1;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1);
}

int ClosestPowerOfTwo(int value) {
    if (value <= 0) return 0;
    int next = NextPowerOfTwo(value);
    int previous = next >> 1;
    if (next < value) return next; // clamped at 2^30
    // A tie goes up: 6 is 2 away from both 4 and 8 and gives 8, while 5 gives 4.
    return (next - value) <= (value - previous) ? next : previous;
}

float GammaToLinearSpace(float value) {
    // Negative values take this branch too, so pow is not given a negative base.
    if (value <= 0.04045f) return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float LinearToGammaSpace(float value) {
    if (value <= 0.0031308f) return value * 12.92f;
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

} // namespace engine::Mathf
