#pragma once

#include "engine/math/color.h"
#include "graphics/colors/color_hsl.h"

/// Operations on RGBA float colours; none clamps a colour unless it says so.
namespace octolane::ColorExtensions {

engine::Color WithAlpha(engine::Color color, float alpha);
/// Each of r, g, b scaled towards 0 by f.
engine::Color Darker(engine::Color color, float f);
/// Each of r, g, b moved towards 1 by f.
engine::Color Lighter(engine::Color color, float f);
/// All four components; f is not clamped, so it extrapolates.
engine::Color Lerp(engine::Color from, engine::Color to, float f);
/// 1 − r, g, b, and an opaque alpha.
engine::Color Inverse(engine::Color color);
engine::Color Multiply(engine::Color a, engine::Color b);
/// The alpha-weighted mean of r, g, b, opaque. Both alphas 0 gives non-numbers. The factor takes no part.
engine::Color GetRGBABlendByAlpha(engine::Color a, engine::Color b, float factor);
engine::Color GetRGBABlendByFactor(engine::Color a, engine::Color b, float factor);
/// The r, g, b blend, opaque.
engine::Color GetRGBBlendByFactor(engine::Color a, engine::Color b, float factor);
/// A grey of the colour's lightness.
engine::Color ToGrey(engine::Color color);
/// Equal, or each of the four components within the threshold (the bound included).
bool IsSimilarTo(engine::Color color, engine::Color other, float maxComponentThreshold);
ColorHSL ToHsl(engine::Color color);
/// Hues are expected in [0, 360); nothing wraps them here.
engine::Color ToRgb(ColorHSL hsl);
engine::Color Mutate(engine::Color color, float factor);
/// Random variation in HSL: hue by up to ±360·hFactor degrees, saturation and lightness by up to their factors.
engine::Color Mutate(engine::Color color, float hFactor, float sFactor, float bFactor);
engine::Color ToComplementary(engine::Color self);
/// Lightness mirrored about one half.
engine::Color ToBrigthnessComplementary(engine::Color self);

} // namespace octolane::ColorExtensions
