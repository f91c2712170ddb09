#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/render/resources/material.h"
#include "engine/tweening/tween_handle.h"
#include "engine/ui/widgets/graphic.h"

namespace octolane::TweenExtensions {

/// Opaque black: an emission of this colour shows nothing.
inline constexpr engine::Color black{0, 0, 0, 1};

inline constexpr std::string_view MainColorName = "_Color";
inline constexpr std::string_view EmissionColorName = "_EmissionColor";

/// The main colour to its present RGB with the alpha; a lit emission also fades to black over the same time. The
/// alpha tween is returned.
engine::TweenHandle alphaTo(engine::Material& material, float duration, float alpha);
/// The named colour to the RGB of the colour of that id, with the alpha.
engine::TweenHandle alphaTo(engine::Material& material, float duration, float alpha, int colorPropertyId,
                            std::string_view colorPropertyName);
/// The named colour from the main colour's RGB with the alpha back to its value at start.
engine::TweenHandle alphaFrom(engine::Material& material, float duration, float alpha,
                              std::string_view colorPropertyName = MainColorName);
/// The named colour to the colour.
engine::TweenHandle colorTo(engine::Material& material, float duration, engine::Color color,
                            std::string_view colorPropertyName = MainColorName);
float GetAlpha(const engine::Material& material);
void SetColor(engine::Material& material, engine::Color color);
engine::Color GetColor(const engine::Material& material);
void SetEmissiveColor(engine::Material& material, engine::Color color);
engine::Color GetEmissiveColor(const engine::Material& material);
/// The main colour multiplied channel by channel by the emission colour.
engine::Color GetRenderedColor(const engine::Material& material);

// The UI graphic's own colour stands for its canvas renderer's; the tween's target is the graphic.
engine::TweenHandle alphaTo(engine::Graphic& renderer, float duration, float alpha);
engine::TweenHandle alphaFrom(engine::Graphic& renderer, float duration, float alpha);
engine::TweenHandle colorTo(engine::Graphic& renderer, float duration, engine::Color color);
engine::TweenHandle colorFrom(engine::Graphic& renderer, float duration, engine::Color color);

} // namespace octolane::TweenExtensions
