#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {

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

} // namespace engine
