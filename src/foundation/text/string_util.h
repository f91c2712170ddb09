#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace octolane::StringUtil {

/// A space before each capital, and before each digit that follows a non-digit: "HelloWorld2024" → "Hello World 2024".
std::string SpaceSeparated(std::string_view text);

template <class T>
std::string ToSpaceSeparatedString(const T& value) {
    return SpaceSeparated(fmt::format("{}", value));
}

/// "Enemy (3)" gives "Enemy" and 3; false, -1 and no name when the text ends in no number after a space.
bool TryDecomposeNameAndSuffixNumber(std::string_view nameSuffixedByNumber, int& number,
                                     std::optional<std::string>& name);

} // namespace octolane::StringUtil
