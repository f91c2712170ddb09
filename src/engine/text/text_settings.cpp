/*
 * Registers the text settings and their enums for reflection, and turns an anchor into a fraction
 * of a block's size.
 */
#include "engine/text/text_settings.h"

#include "engine/core/reflection.h"

namespace engine {

REFLECT_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
             LowerCenter, LowerRight);
REFLECT_ENUM(VerticalOverflow, Overflow, Truncate);
REFLECT_STRUCT(TextSettings) {
    FIELDS(font, fontSize, bold, alignment, wrap, verticalOverflow, lineSpacing, richText, edgeColor, edgeSize);
}

Vector2 AnchorFraction(TextAnchor anchor) {
    // The anchors run in reading order, three a row.
    const int column = static_cast<int>(anchor) % 3;
    // LowerCenter is 7: column 7 % 3 = 1 and row 7 / 3 = 2, giving (0.5, 1).
    const int row = static_cast<int>(anchor) / 3;
    return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

} // namespace engine
