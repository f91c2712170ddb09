#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/tweening/tween_handle.h"

namespace engine {
class Graphic;
class Material;
class SpriteRenderer;
class TrailRenderer;
class WorldText;
} // namespace engine

// Colour and alpha of drawable components, set at once or tweened. A relative alpha tween offsets the alpha alone;
// an absolute one ends on the red, green and blue read when it is started.

/// Canvas texts and images alike: both are UI graphics with one colour.
namespace octolane::GraphicExtensions {
void SetAlpha(engine::Graphic& graphic, float alpha);
engine::TweenHandle colorTo(engine::Graphic& graphic, float duration, engine::Color endValue, bool isRelative);
engine::TweenHandle alphaTo(engine::Graphic& graphic, float duration, float endValue, bool isRelative);
} // namespace octolane::GraphicExtensions

namespace octolane::TextExtensions {
using GraphicExtensions::alphaTo;
using GraphicExtensions::colorTo;
using GraphicExtensions::SetAlpha;
} // namespace octolane::TextExtensions

namespace octolane::ImageExtensions {
using GraphicExtensions::alphaTo;
using GraphicExtensions::colorTo;
using GraphicExtensions::SetAlpha;
} // namespace octolane::ImageExtensions

namespace octolane::SdfTextExtensions {
engine::TweenHandle colorTo(engine::WorldText& text, float duration, engine::Color endValue, bool isRelative);
engine::TweenHandle alphaTo(engine::WorldText& text, float duration, float endValue, bool isRelative);
} // namespace octolane::SdfTextExtensions

namespace octolane::SpriteRendererExtensions {
engine::TweenHandle ColorTo(engine::SpriteRenderer& self, float duration, engine::Color endValue, bool isRelative);
engine::TweenHandle alphaTo(engine::SpriteRenderer& self, float duration, float endValue, bool isRelative);
/// Shows the sprite at once with the alpha, then animates back to its present colour.
engine::TweenHandle alphaFrom(engine::SpriteRenderer& self, float duration, float endValue, bool isRelative);
float GetAlpha(const engine::SpriteRenderer& self);
void SetAlpha(engine::SpriteRenderer& self, float alpha);
/// Image, colour, flips and sorting order, in that order.
void CopyFrom(engine::SpriteRenderer& sprite, const engine::SpriteRenderer& from);
} // namespace octolane::SpriteRendererExtensions

namespace octolane::TrailRendererExtensions {
void SetColor(engine::TrailRenderer& tr, engine::Color start, engine::Color end);
} // namespace octolane::TrailRendererExtensions

namespace octolane::MaterialExtensions {
/// The named colour's alpha, and the emission's too when the material has a lit one (any but opaque black).
void SetAlpha(engine::Material& self, float alpha, std::string_view propertyName);
} // namespace octolane::MaterialExtensions
