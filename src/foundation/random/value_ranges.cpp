/*
 * Draws a number from a stored range, using the caller's generator or, when that is null, the
 * shared source for its number type.
 */
#include "foundation/random/value_ranges.h"

#include "engine/core/reflection.h"
#include "foundation/random/random_sources.h"

namespace octolane {

REFLECT_STRUCT(FloatRange) { FIELDS(min, max, step); }
REFLECT_STRUCT(IntRange) { FIELDS(min, max); }

float FloatRange::GetValue(RandomGenerator* random) const {
    // Equal bounds return without a draw, so the generator does not advance.
    if (min == max) return min;
    RandomGenerator& generator = random ? *random : RandomFloat::random();
    if (step != 0) return RandomFloat::Range(generator, min, max, step);
    return RandomFloat::Range(generator, min, max);
}

int IntRange::GetRandomValue(RandomGenerator* random) const {
    if (min == max) return min;
    return RandomInt::Range(min, max, random);
}

} // namespace octolane
