/*
 * Feeds every helper from one generator state held in a RunLocal, so each draw moves the sequence
 * on for all later callers. Floats come from Value, which the float Range scales and the vector
 * helpers build on; the int Range takes raw 64-bit output itself.
 */
#include "engine/math/random.h"

#include <cmath>

#include "engine/core/run.h"

namespace engine {

namespace {

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

struct State {
    uint64_t s0 = 0, s1 = 0;
    State() { Seed(Random::DefaultSeed); }
    void Seed(uint32_t seed) {
        uint64_t mix = seed;
        // SplitMix64 advances mix by reference, so the two calls give different words from one
        // 32-bit seed.
        s0 = SplitMix64(mix);
        s1 = SplitMix64(mix);
        // An all-zero state would make Next return zero forever.
        if (s0 == 0 && s1 == 0) s1 = 1;
    }
    uint64_t Next() { // xorshift128+
        uint64_t x = s0;
        const uint64_t y = s1;
        s0 = y;
        x ^= x << 23;
        s1 = x ^ y ^ (x >> 17) ^ (y >> 26);
        return s1 + y;
    }
};

RunLocal<State> state;

} // namespace

void Random::InitState(uint32_t seed) { state->Seed(seed); }

float Random::Value() {
    // 24 bits over 2^24 - 1: exactly representable, 0 and 1 both reachable.
    return static_cast<float>(state->Next() >> 40) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widening first keeps the subtraction from overflowing: the full int range spans 4294967295.
    // Range(3, 7) has span 4 and yields 3..6.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(state->Next() % span));
}

Vector3 Random::InsideUnitSphere() {
    // Draws from the enclosing cube until a point lands in the ball, which keeps the density even;
    // about 52% of tries pass, so the number of draws used varies.
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::OnUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float phi = Range(0.0f, 2.0f * Mathf::Pi);
    // Uniform z with uniform phi covers the sphere evenly by area; Max keeps rounding from handing
    // sqrt a negative.
    float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

} // namespace engine
