#include "graphics/colors/color_extensions.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace octolane::ColorExtensions {

using engine::Color;
using engine::Mathf::Clamp01;

namespace {

constexpr float SectorDegrees = 60.0f;
constexpr float HalfCircle = 180.0f;
constexpr float FullCircle = 360.0f;

} // namespace

Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

Color Darker(Color color, float f) { return {color.r * (1 - f), color.g * (1 - f), color.b * (1 - f), color.a}; }

Color Lighter(Color color, float f) {
    return {color.r + (1 - color.r) * f, color.g + (1 - color.g) * f, color.b + (1 - color.b) * f, color.a};
}

Color Lerp(Color from, Color to, float f) { return from * (1 - f) + to * f; }

Color Inverse(Color color) { return {1 - color.r, 1 - color.g, 1 - color.b, 1}; }

Color Multiply(Color a, Color b) { return a * b; }

Color GetRGBABlendByAlpha(Color a, Color b, float /*factor*/) {
    float weight = a.a + b.a;
    auto mean = [&](float ca, float cb) { return (cb * b.a + ca * a.a) / weight; };
    return {mean(a.r, b.r), mean(a.g, b.g), mean(a.b, b.b), 1};
}

Color GetRGBABlendByFactor(Color a, Color b, float factor) { return Color::LerpUnclamped(a, b, Clamp01(factor)); }

Color GetRGBBlendByFactor(Color a, Color b, float factor) { return WithAlpha(GetRGBABlendByFactor(a, b, factor), 1); }

Color ToGrey(Color color) {
    ColorHSL hsl = ToHsl(color);
    hsl.s = 0;
    return ToRgb(hsl);
}

bool IsSimilarTo(Color color, Color other, float maxComponentThreshold) {
    if (color == other) return true;
    for (int i = 0; i < 4; ++i)
        if (std::abs(color[i] - other[i]) > maxComponentThreshold) return false;
    return true;
}

ColorHSL ToHsl(Color color) {
    float max = std::max({color.r, color.g, color.b});
    float min = std::min({color.r, color.g, color.b});
    float d = max - min;
    float l = (max + min) / 2;
    if (d == 0) return {0, 0, l, color.a};
    float sector = 0;
    if (color.r == max) {
        sector = (color.g - color.b) / d;
        if (sector < 0) sector += 6;
    } else if (color.g == max) {
        sector = (color.b - color.r) / d + 2;
    } else {
        sector = (color.r - color.g) / d + 4;
    }
    return {SectorDegrees * sector, d / (1 - std::abs(2 * l - 1)), l, color.a};
}

Color ToRgb(ColorHSL hsl) {
    float sector = hsl.h / SectorDegrees;
    float withinPair = sector >= 4 ? sector - 4 : (sector >= 2 ? sector - 2 : sector);
    float chroma = (1 - std::abs(2 * hsl.l - 1)) * hsl.s;
    float x = chroma * (1 - std::abs(withinPair - 1));
    float base = hsl.l - chroma / 2;
    Color rgb;
    if (sector < 1)
        rgb = {chroma, x, 0};
    else if (sector < 2)
        rgb = {x, chroma, 0};
    else if (sector < 3)
        rgb = {0, chroma, x};
    else if (sector < 4)
        rgb = {0, x, chroma};
    else if (sector < 5)
        rgb = {x, 0, chroma};
    else
        rgb = {chroma, 0, x};
    return {rgb.r + base, rgb.g + base, rgb.b + base, hsl.a};
}

Color Mutate(Color color, float factor) { return Mutate(color, factor, factor, factor); }

Color Mutate(Color color, float hFactor, float sFactor, float bFactor) {
    ColorHSL hsl = ToHsl(color);
    hsl.Mutate(hFactor, sFactor, bFactor);
    return ToRgb(hsl);
}

Color ToComplementary(Color self) {
    ColorHSL hsl = ToHsl(self);
    hsl.h = std::fmod(hsl.h + HalfCircle, FullCircle);
    return ToRgb(hsl);
}

Color ToBrigthnessComplementary(Color self) {
    ColorHSL hsl = ToHsl(self);
    hsl.l = 1 - hsl.l;
    return ToRgb(hsl);
}

} // namespace octolane::ColorExtensions
