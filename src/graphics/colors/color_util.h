#pragma once

#include <string_view>

#include "engine/math/color.h"

/// Ways to make a colour from bytes, hexadecimal text, grey levels and hues.
namespace octolane::ColorUtil {

engine::Color FromRgb(int r, int g, int b);
engine::Color FromRgba(int r, int g, int b, int a);
/// The integer read as 0xRRGGBBAA.
engine::Color FromRgba(int rgba);
engine::Color FromGray(int v);
engine::Color FromColor(engine::Color color, float alpha);
/// "RRGGBB", or "AARRGGBB" (alpha first) for any other length of at least 8; leading "#"s are skipped. Other
/// lengths and non-hexadecimal digits throw std::invalid_argument.
engine::Color FromHexa(std::string_view colorcode);
engine::Color FromHSL(float hue, float saturation, float lightness, float alpha);
/// A hue drawn from the shared float source.
engine::Color GetRandomHueColor(float saturation, float lightness, float alpha);

} // namespace octolane::ColorUtil
