#pragma once

#include <vector>

#include "engine/math/color.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::White(); ///< Its alpha is not read; alpha has keys of its own.
    float time = 0.0f;            ///< 0..1.

    friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f; ///< 0..1.

    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

enum class GradientMode { Blend, Fixed };

/// Colour over 0..1, keyed apart in colour and in alpha; opaque white when it has no keys.
struct Gradient {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend; ///< Fixed holds each key's value until the next key.

    /// From one colour, alpha included, to another.
    static Gradient Between(Color from, Color to);
    Color Evaluate(float time) const;

    friend bool operator==(const Gradient&, const Gradient&) = default;
};

} // namespace engine
