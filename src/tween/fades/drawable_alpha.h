#pragma once

#include "engine/math/color.h"
#include "engine/render/resources/material.h"
#include "engine/render/scene/sprite_renderer.h"
#include "engine/tweening/tween_handle.h"

namespace octolane::DrawableAlpha {

// Colour and alpha of the drawable pieces that fades reach. These stand in for the graphics layer's colour operations.

engine::Color WithAlpha(engine::Color color, float alpha);
/// The named colour's alpha, keeping its RGB; a lit emission takes the same alpha.
void SetMaterialAlpha(engine::Material& material, float alpha);

engine::TweenHandle SpriteColorTo(engine::SpriteRenderer& renderer, float duration, engine::Color color);
engine::TweenHandle SpriteAlphaTo(engine::SpriteRenderer& renderer, float duration, float alpha);
/// From the present RGB with the alpha back to the present colour.
engine::TweenHandle SpriteAlphaFrom(engine::SpriteRenderer& renderer, float duration, float alpha);

} // namespace octolane::DrawableAlpha
