#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// One character to show, with the style that the tags around it give it.
struct StyledCharacter {
    char32_t character = 0;
    Color color = Color::White();
    float size = 0; ///< In the text's units.
    bool bold = false;
};

/// Reads the tags of rich text: <color=#RRGGBB[AA]> or <color=name>, <size=N> or <size=N%>, and <b>, each with its
/// closing tag. A tag left open lasts to the end of the text; a closing tag with nothing open, and anything in angle
/// brackets that is not a tag, is shown as it is written.
namespace RichText {

/// The characters of the text with their styles; with `parseTags` false every character is shown, tags included.
std::vector<StyledCharacter> Parse(std::string_view text, Color color, float size, bool bold, bool parseTags = true);
/// Parse into a list that is emptied first, reusing its room.
void ParseInto(std::string_view text, Color color, float size, bool bold, bool parseTags,
               std::vector<StyledCharacter>& result);

/// The text without its tags.
std::string StripTags(std::string_view text);

} // namespace RichText
} // namespace engine
