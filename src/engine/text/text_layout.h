#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Font;

/// The nine points of a block of text, in reading order.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Where the anchor lies in a block, as fractions of its size from the upper left: (0, 0) for UpperLeft, (1, 1) for
/// LowerRight.
Vector2 AnchorFraction(TextAnchor anchor);

/// What happens to lines below the bottom of the rectangle.
enum class VerticalOverflow { Overflow, Truncate };

/// How a text is set: the part of a text component that content writes as one record.
struct TextSettings {
    std::string font = "League Spartan Black"; ///< A font name; an unknown one falls back to the built-in font.
    float fontSize = 36;                       ///< Units of the text's space: canvas units for screen text.
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true; ///< Breaks lines at the rectangle's width, after the last space where there is one.
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    float lineSpacing = 1;           ///< Times the font's own line height.
    bool richText = true;            ///< Reads colour, size and bold tags.
    Color edgeColor{0, 0, 0, 0.55f}; ///< The soft edge around every glyph; alpha 0 leaves it out.
    float edgeSize = 0.08f;          ///< Width of the soft edge, as a fraction of the font size.

    bool operator==(const TextSettings&) const = default;
};

/// One corner of a character's quad.
struct TextVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
};

/// One character of a laid-out text. Its four vertices are bottom-left, top-left, top-right, bottom-right.
struct TextCharacter {
    char32_t character = 0;
    int line = 0;
    int vertexIndex = 0;
    bool isVisible = false; ///< False for spaces, breaks, and characters cut off by the rectangle.
    float size = 0;         ///< Font size, in units.
    Color32 color;
};

/// One line of a laid-out text: which characters it holds and where it stands.
struct TextLine {
    int firstCharacter = 0;
    int characterCount = 0;
    float width = 0;    ///< Units, without trailing spaces.
    float baseline = 0; ///< y of the baseline, in units.
    float height = 0;   ///< Units from this line's top to the next line's.
};

/// The characters of a text as they are placed: positions in the text's own units, with the rectangle it was laid out
/// in. Characters are counted after rich-text tags are taken out.
struct TextGeometry {
    std::vector<TextCharacter> characters;
    std::vector<TextLine> lines;
    std::vector<TextVertex> vertices; ///< Four a character, visible or not.
    Vector2 preferredSize;            ///< Widest line and the height of all lines.
    float edgeWidth = 0;              ///< Of the soft edge, in units.
    Color edgeColor = Color::Clear();
};

/// Lays text out in a rectangle: rich-text styles, wrapping, alignment and overflow. Glyphs are asked of the font at
/// the pixel size they will be drawn at, so that text is sharp at any scale.
namespace TextLayout {

/// `pixelsPerUnit` is how many screen pixels one unit of the text covers.
TextGeometry Build(std::string_view text, const TextSettings& settings, Color color, Font& font, const Rect& rect,
                   float pixelsPerUnit = 1);
/// Build into a geometry that is laid out anew, reusing the room of its lists.
void BuildInto(std::string_view text, const TextSettings& settings, Color color, Font& font, const Rect& rect,
               float pixelsPerUnit, TextGeometry& geometry);

} // namespace TextLayout
} // namespace engine
