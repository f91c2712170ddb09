#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/text/text_geometry.h"
#include "engine/text/text_settings.h"

namespace engine {

class Font;

/// Lays text out in a rectangle: rich-text styles, wrapping, alignment and overflow. Glyphs are asked of the font at
/// the pixel size they will be drawn at, so that text is sharp at any scale.
namespace TextLayout {

/// `pixelsPerUnit` is how many screen pixels one unit of the text covers.
TextGeometry Build(std::string_view text, const TextSettings& settings, Color color, Font& font, const Rect& rect,
                   float pixelsPerUnit = 1);
/// Build into a geometry that is laid out anew, reusing the room of its lists.
void BuildInto(std::string_view text, const TextSettings& settings, Color color, Font& font, const Rect& rect,
               float pixelsPerUnit, TextGeometry& geometry);

/// Puts into the font's atlas the glyphs of the text, and those of the digits and signs that texts change to in play,
/// in the sizes the text is drawn at: what a text asks for when it is loaded, so that play rasterises nothing.
void RequestGlyphs(std::string_view text, const TextSettings& settings, Color color, Font& font, float pixelsPerUnit);

} // namespace TextLayout
} // namespace engine
