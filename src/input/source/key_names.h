#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/key_code.h"

namespace octolane {

/// The names of the engine's key codes, as recorded input and key settings write them ("Escape", "F5", "Alpha1").
namespace KeyNames {

/// The key's name; the code in decimal for a number that names no key.
std::string NameOf(engine::KeyCode key);
/// Whether the number is one of the engine's key codes.
bool IsKeyCode(int code);

} // namespace KeyNames
} // namespace octolane
