/*
 * Picks one index per equal-width stratum, in ascending strata; ForEachRandomElement asks for 1 to
 * n - 1 of them and shuffles the result.
 */
#include "foundation/collections/list_and_array_extensions.h"

#include <cmath>

#include "engine/core/reflection.h"

namespace octolane {

REFLECT_ENUM(IndexCyclingOption, None, CycleOnAllSet, CycleOnLastSet, CycleRandomlyOnLastSet)

std::vector<int> ListAndArrayExtensions::detail::StratifiedIndices(int n, int count, RandomGenerator* random) {
    float step = static_cast<float>(n) / static_cast<float>(count);
    float position = 0.0f;
    std::vector<int> indices;
    indices.reserve(static_cast<size_t>(count));
    for (int j = 0; j < count; ++j) {
        // For n = 10 and count = 4 the strata start at 0, 2.5, 5 and 7.5, giving lo 0, 3, 5 and 8.
        int lo = static_cast<int>(std::ceil(position));
        float reach = RandomFloat::Range(0.0f, step, random);
        int hi = static_cast<int>(std::floor(position + reach));
        // hi may be lo - 1, which the integer draw answers with lo without drawing.
        indices.push_back(hi == lo ? lo : RandomInt::Range(lo, hi, random));
        position += step;
    }
    return indices;
}

} // namespace octolane
