#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/text/text_settings.h"
#include "engine/ui/layout/layout_group.h"

namespace engine {

/// How immediate-mode labels and buttons look: the font, its size in pixels, colours, padding and alignment.
struct GuiStyle {
    std::string font = "Liberation Sans";
    int fontSize = 16; ///< Pixels; 0 or less takes the font's own size.
    Color textColor = Color::White();
    Color background = Color::Clear(); ///< Filled behind the content; alpha 0 leaves it out.
    RectOffset padding;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;

    static GuiStyle Label() { return {}; }
    static GuiStyle Button() {
        GuiStyle style;
        style.background = {0.18f, 0.18f, 0.2f, 0.9f};
        style.padding = {8, 8, 4, 4};
        style.alignment = TextAnchor::MiddleCenter;
        return style;
    }
};

} // namespace engine
