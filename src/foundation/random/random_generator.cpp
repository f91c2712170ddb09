/*
 * Turns a seed into a repeatable number stream. Every draw goes through NextBits, which advances
 * the single state, so mixing kinds of draw changes what later calls return.
 */
#include "foundation/random/random_generator.h"

#include <stdexcept>

namespace octolane {

RandomGenerator::RandomGenerator(int32_t seed) : state(static_cast<uint64_t>(static_cast<uint32_t>(seed))) {}

uint64_t RandomGenerator::NextBits() { // splitmix64
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// The top 53 bits fill a double's precision, so the largest result is 1 - 2^-53.
double RandomGenerator::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

int32_t RandomGenerator::Next() { return static_cast<int32_t>(NextDouble() * 2147483647.0); }

int64_t RandomGenerator::Next(int64_t minInclusive, int64_t maxExclusive) {
    if (minInclusive > maxExclusive)
        throw std::out_of_range("the lower bound of a random draw is above the upper bound");
    // Unsigned subtraction cannot overflow: -5 and 5 give 10.
    uint64_t span = static_cast<uint64_t>(maxExclusive) - static_cast<uint64_t>(minInclusive);
    if (span == 0) return minInclusive;
    // Rejection keeps every value of the span equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // For a span of 10, the six highest 64-bit values are redrawn.
    uint64_t bits = NextBits();
    while (bits >= limit)
        bits = NextBits();
    return static_cast<int64_t>(static_cast<uint64_t>(minInclusive) + bits % span);
}

} // namespace octolane
