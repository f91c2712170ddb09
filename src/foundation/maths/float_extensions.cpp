/*
 * Formats floats, snaps them to a step, limits their size while keeping the sign, and tests
 * ranges, all without state.
 */
#include "foundation/maths/float_extensions.h"

#include <limits>

#include "engine/math/mathf.h"
#include "foundation/text/number_text.h"

namespace octolane::FloatExtensions {

using engine::Mathf::Sign;

std::string ToStringEx(float value) {
    constexpr float Largest = std::numeric_limits<float>::max();
    if (value == Largest) return "Max";
    if (value == -Largest) return "Min";
    return FormatDecimals(value, 3);
}

// The limit applies to the size alone: -7 with min 5 gives -5.
float SignedMin(float value, float min) { return Sign(value) * engine::Mathf::Min(min, std::fabs(value)); }

float SignedMax(float value, float max) { return Sign(value) * engine::Mathf::Max(max, std::fabs(value)); }

float RoundTo(float value, float roundTo) { return engine::Mathf::Round(value / roundTo) * roundTo; }

// Rounds toward negative infinity, not toward zero: -7 with step 5 gives -10. The step must be
// positive; a negative one would round up.
float FloorTo(float value, float floorTo) { return std::floor(value / floorTo) * floorTo; }

float CeilTo(float value, float ceilTo) { return std::ceil(value / ceilTo) * ceilTo; }

bool Between(float self, float a, float b, bool inclusive) {
    // Sorting the bounds first lets callers pass them in either order.
    float lo = engine::Mathf::Min(a, b);
    float hi = engine::Mathf::Max(a, b);
    return inclusive ? lo <= self && self <= hi : lo < self && self < hi;
}

} // namespace octolane::FloatExtensions
