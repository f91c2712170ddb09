#pragma once

#include <string>

namespace octolane {

/// Operations on a float: its text, rounding to a step, signed clamping and a range test.
namespace FloatExtensions {

/// "Max" and "Min" for the float limits, else at most three decimals without trailing zeros.
std::string ToStringEx(float value);
/// sign(value) × min(min, |value|); the sign of 0 is +.
float SignedMin(float value, float min);
/// sign(value) × max(max, |value|).
float SignedMax(float value, float max);
/// The nearest multiple of the step; an exact half goes to the even multiple.
float RoundTo(float value, float roundTo);
float FloorTo(float value, float floorTo);
float CeilTo(float value, float ceilTo);
/// Whether the value lies between a and b, in either order.
bool Between(float self, float a, float b, bool inclusive = false);

} // namespace FloatExtensions
} // namespace octolane
