#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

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

} // namespace engine
