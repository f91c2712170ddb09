#pragma once

#include <cstdint>

namespace octolane {

/// A seedable stream of pseudo-random numbers that a caller owns, so that a sequence of its own repeats from a seed
/// whatever else draws numbers.
class RandomGenerator {
public:
    explicit RandomGenerator(int32_t seed);

    /// A number in 0..2^31 - 2.
    int32_t Next();
    /// A number in minInclusive..maxExclusive - 1; minInclusive itself when the bounds are equal. Throws
    /// std::out_of_range when minInclusive is above maxExclusive.
    int64_t Next(int64_t minInclusive, int64_t maxExclusive);
    /// A number in [0, 1).
    double NextDouble();

private:
    uint64_t NextBits();

    uint64_t state;
};

} // namespace octolane
