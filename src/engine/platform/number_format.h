#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Numbers as the engine writes and reads them in files and texts that it exchanges: a point for the decimal mark and
// no grouping, whatever the user's locale.

/// The shortest text that reads back as exactly the same float.
std::string FormatFloat(float value);
/// The shortest text that reads back as exactly the same double.
std::string FormatDouble(double value);
std::string FormatInt64(int64_t value);

/// The number the whole text spells (a leading '+' is allowed, spaces are not); nothing otherwise, or when it is out
/// of range.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);

} // namespace engine
