#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace octolane::Utf8 {

// Texts are UTF-8 and are counted in characters (code points); nothing here cuts a text inside a character.

size_t CharacterCount(std::string_view text);
/// The byte offset at which character `index` begins; the text's size past its end.
size_t OffsetOfCharacter(std::string_view text, size_t index);
/// The first `count` characters.
std::string_view Prefix(std::string_view text, size_t count);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
/// ASCII letters change case; other characters stay as they are.
std::string ToLower(std::string_view text);

} // namespace octolane::Utf8
