#pragma once

#include <string>
#include <string_view>

namespace octolane {

// Numbers as texts that people read: a point for the decimal mark, whatever the device's locale.

/// The general form of at most `significantDigits` digits: fixed notation unless the exponent is below -4 or not
/// below the digit count, then "1.5E+10" or "1E-05"; no trailing zeros.
std::string FormatGeneral(double value, int significantDigits = 7);

/// At most `maxDecimals` decimals, without trailing zeros or a trailing point: the pattern "0.###" for 3.
std::string FormatDecimals(double value, int maxDecimals);

/// A decimal pattern such as "0.00" or "0.###": as many decimals as it has '0's after the point, and up to as many
/// more as it has '#'s, without trailing zeros beyond the '0's.
std::string FormatPattern(double value, std::string_view pattern);

} // namespace octolane
