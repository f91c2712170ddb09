/*
 * Splits joined-up names into words and takes a trailing number off a name, leaving the number
 * parsing to the engine.
 */
#include "foundation/text/string_util.h"

#include <cctype>

#include "engine/platform/number_format.h"
#include "foundation/text/string_extensions.h"

namespace octolane::StringUtil {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string SpaceSeparated(std::string_view text) {
    std::string spaced;
    for (size_t i = 0; i < text.size(); ++i) {
        // isupper is defined for unsigned char values, so a negative char must be converted first.
        bool capital = std::isupper(static_cast<unsigned char>(text[i]));
        bool digitAfterOther = IsDigit(text[i]) && i > 0 && !IsDigit(text[i - 1]);
        // "Room12B" becomes "Room 12 B": the 2 follows a digit and gets no space.
        if (i > 0 && (capital || digitAfterOther)) spaced += ' ';
        spaced += text[i];
    }
    return spaced;
}

bool TryDecomposeNameAndSuffixNumber(std::string_view nameSuffixedByNumber, int& number,
                                     std::optional<std::string>& name) {
    // Outer blanks go first, or a trailing one would be taken for the separator. "Big Enemy 12"
    // splits at its last blank into "Big Enemy" and 12; "Enemy12" has no blank and fails.
    std::string_view trimmed = StringExtensions::TrimCharacters(nameSuffixedByNumber, " \t\r\n");
    size_t space = trimmed.rfind(' ');
    std::optional<int32_t> parsed;
    if (space != std::string_view::npos)
        parsed = engine::ParseInt(StringExtensions::TrimCharacters(trimmed.substr(space + 1), "() "));
    if (!parsed) {
        number = -1;
        name.reset();
        return false;
    }
    number = *parsed;
    name = std::string(trimmed.substr(0, space));
    return true;
}

} // namespace octolane::StringUtil
