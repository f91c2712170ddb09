/*
 * Turns an enumeration member's name into words in one pass.
 */
#include "games/mirlow/names/enum_util.h"

namespace octolane::EnumUtil {

std::string ToHumanName(std::string_view name) {
    std::string human;
    human.reserve(name.size() + 4);
    for (size_t i = 0; i < name.size(); ++i) {
        // The cast is needed because isupper is undefined for negative character values.
        if (i > 0 && std::isupper(static_cast<unsigned char>(name[i]))) human += ' ';
        human += name[i];
    }
    return human;
}

} // namespace octolane::EnumUtil
