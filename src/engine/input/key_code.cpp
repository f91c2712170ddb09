/*
 * Registers the text names of KeyCode values with reflection, listing irregular keys by hand and
 * generating digits, letters and function keys in loops. The loops compute values from the
 * enumeration's numeric layout, so renumbering it can attach names to wrong keys without a compile
 * error.
 */
#include "engine/input/key_code.h"

#include <string>

#include "engine/core/reflection.h"

namespace engine {

// Content names keys as the enumeration does: "Space", "A", "Alpha1", "LeftArrow", "Mouse0".
REFLECT_STRUCT(KeyCode) {
    type.EnumValue("None", KeyCode::None)
        .EnumValue("Backspace", KeyCode::Backspace)
        .EnumValue("Tab", KeyCode::Tab)
        .EnumValue("Return", KeyCode::Return)
        .EnumValue("Escape", KeyCode::Escape)
        .EnumValue("Space", KeyCode::Space)
        .EnumValue("Delete", KeyCode::Delete);
    // Digit keys must have their character codes as values: digit 4 gives "Alpha4" and '0' + 4 =
    // 52.
    for (int digit = 0; digit <= 9; ++digit)
        type.EnumValue("Alpha" + std::to_string(digit), static_cast<KeyCode>('0' + digit));
    // The value is the lowercase code but the name is uppercase: 'c' (99) is registered as "C" (99
    // - 97 + 65 = 67).
    for (char letter = 'a'; letter <= 'z'; ++letter)
        type.EnumValue(std::string(1, static_cast<char>(letter - 'a' + 'A')), static_cast<KeyCode>(letter));
    type.EnumValue("UpArrow", KeyCode::UpArrow)
        .EnumValue("DownArrow", KeyCode::DownArrow)
        .EnumValue("RightArrow", KeyCode::RightArrow)
        .EnumValue("LeftArrow", KeyCode::LeftArrow)
        .EnumValue("Insert", KeyCode::Insert)
        .EnumValue("Home", KeyCode::Home)
        .EnumValue("End", KeyCode::End)
        .EnumValue("PageUp", KeyCode::PageUp)
        .EnumValue("PageDown", KeyCode::PageDown);
    // Needs F1 to F12 to be consecutive; f = 5 gives F1 + 4.
    for (int f = 1; f <= 12; ++f)
        type.EnumValue("F" + std::to_string(f), static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + f - 1));
    type.EnumValue("RightShift", KeyCode::RightShift)
        .EnumValue("LeftShift", KeyCode::LeftShift)
        .EnumValue("RightControl", KeyCode::RightControl)
        .EnumValue("LeftControl", KeyCode::LeftControl)
        .EnumValue("RightAlt", KeyCode::RightAlt)
        .EnumValue("LeftAlt", KeyCode::LeftAlt)
        .EnumValue("Mouse0", KeyCode::Mouse0)
        .EnumValue("Mouse1", KeyCode::Mouse1)
        .EnumValue("Mouse2", KeyCode::Mouse2);
}

} // namespace engine
