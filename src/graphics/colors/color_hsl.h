#pragma once

#include "engine/math/color.h"

namespace octolane {

/// A colour as hue, saturation and lightness, for variations and blends that keep a colour's character.
struct ColorHSL {
    float h = 0.0f; ///< Hue, degrees in [0, 360): 0 red, 120 green, 240 blue.
    float s = 0.0f; ///< Saturation, 0..1.
    float l = 0.0f; ///< Lightness, 0..1.
    float a = 1.0f; ///< Alpha, 0..1, carried through unchanged.

    constexpr ColorHSL() = default;
    constexpr ColorHSL(float h, float s, float l, float a) : h(h), s(s), l(l), a(a) {}

    engine::Color ToColor() const;
    /// Moves hue by up to ±360·hBias degrees, saturation by ±sBias and lightness by ±lBias, each at random.
    void Mutate(float hBias, float sBias, float lBias);
    /// Hue along the shorter arc, the rest linearly; the factor is clamped to 0..1.
    ColorHSL GetBlend(ColorHSL color, float factor) const;
    /// The hue between two hues along the shorter arc, in [0, 360).
    static float LerpHue(float a, float b, float factor);
};

} // namespace octolane
