#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Text is UTF-8 throughout the engine; these count and walk it by characters, never by bytes, so that nothing cuts a
/// character in half. A byte that starts no valid sequence reads as U+FFFD and counts as one character.
namespace Utf8 {

constexpr char32_t Replacement = 0xFFFD;

/// Decodes the character that starts at `offset` and moves `offset` past it; `offset` must be below the size.
char32_t Next(std::string_view text, size_t& offset);

std::u32string Decode(std::string_view text);
std::string Encode(char32_t character);
std::string Encode(std::u32string_view characters);

size_t CharacterCount(std::string_view text);
/// The first `count` characters (all of them when the text is shorter).
std::string_view Left(std::string_view text, size_t count);

} // namespace Utf8
} // namespace engine
