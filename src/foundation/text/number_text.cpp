/*
 * Turns doubles into short decimal texts by letting fmt round to a fixed number of digits and then
 * cutting the zeros that carry nothing. FormatGeneral picks between fixed and exponent notation,
 * while the other two always use fixed notation and differ in how many zeros they keep.
 */
#include "foundation/text/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

namespace octolane {
namespace {

void StripTrailingZeros(std::string& digits) {
    // Without a point the zeros are part of the value: "100" must not become "1".
    if (digits.find('.') == std::string::npos) return;
    while (digits.back() == '0')
        digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
}

} // namespace

std::string FormatGeneral(double value, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    // The exponent is taken after rounding, not from the raw value: 9999999.6 at 7 digits rounds
    // to 1.000000e+07, so the exponent is 7 and the result "1E+07".
    std::string scientific = fmt::format("{:.{}e}", value, significantDigits - 1);
    size_t e = scientific.find('e');
    int exponent = std::atoi(scientific.c_str() + e + 1);
    if (exponent < -4 || exponent >= significantDigits) {
        std::string mantissa = scientific.substr(0, e);
        StripTrailingZeros(mantissa);
        return fmt::format("{}E{}{:02}", mantissa, exponent < 0 ? '-' : '+', std::abs(exponent));
    }
    // Digits before the point use up the allowance: 1234.5 has exponent 3, which leaves 7 - 1 - 3
    // = 3 decimals, "1234.500", stripped to "1234.5".
    std::string fixed = fmt::format("{:.{}f}", value, std::max(0, significantDigits - 1 - exponent));
    StripTrailingZeros(fixed);
    return fixed;
}

std::string FormatDecimals(double value, int maxDecimals) {
    std::string fixed = fmt::format("{:.{}f}", value, maxDecimals);
    StripTrailingZeros(fixed);
    // A small negative value can round to zero and keep its sign: -0.0004 at 3 decimals is
    // "-0.000", then "-0".
    if (fixed == "-0") return "0";
    return fixed;
}

std::string FormatPattern(double value, std::string_view pattern) {
    size_t point = pattern.find('.');
    std::string_view decimals = point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    int required = static_cast<int>(std::count(decimals.begin(), decimals.end(), '0'));
    int optional = static_cast<int>(std::count(decimals.begin(), decimals.end(), '#'));
    std::string fixed = fmt::format("{:.{}f}", value, required + optional);
    // Zeros may be cut back to this size and no further. For 1.5 and "0.0##" the text is "1.500"
    // and keep is 3, giving "1.5"; for 2 and "0.###" it is "2.000" and keep is 2, leaving "2." for
    // the point check below.
    size_t keep = fixed.size() - static_cast<size_t>(optional);
    while (fixed.size() > keep && fixed.back() == '0')
        fixed.pop_back();
    if (fixed.back() == '.') fixed.pop_back();
    return fixed;
}

} // namespace octolane
