/*
 * Puts a new alpha on sprites and materials while their RGB stays, either at once or through
 * tweens. The sprite tweens share one config, whose setter and getter reach the sprite through a
 * reference; they differ in the engine call, To or From, and in the colour handed over.
 */
#include "tween/fades/drawable_alpha.h"

#include "engine/tweening/tween_engine.h"
#include "tween/extensions/color_tweens.h"

namespace octolane::DrawableAlpha {
namespace {

engine::TweenConfig SpriteColor(engine::SpriteRenderer& renderer, engine::Color end) {
    engine::Ref<engine::SpriteRenderer> sprite = renderer;
    engine::TweenConfig config;
    config.ColorFunc(
        [sprite](engine::Color value) {
            // The tween may call this after the sprite is gone; the reference then tests false and
            // the write is skipped.
            if (sprite) sprite->SetColor(value);
        },
        [sprite] { return sprite ? sprite->GetColor() : engine::Color(); }, end);
    return config;
}

} // namespace

engine::Color WithAlpha(engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

void SetMaterialAlpha(engine::Material& material, float alpha) {
    TweenExtensions::SetColor(material, WithAlpha(TweenExtensions::GetColor(material), alpha));
    engine::Color emission = TweenExtensions::GetEmissiveColor(material);
    // An emission equal to black is left as it is.
    if (material.HasProperty(TweenExtensions::EmissionColorName) && emission != TweenExtensions::black)
        TweenExtensions::SetEmissiveColor(material, WithAlpha(emission, alpha));
}

engine::TweenHandle SpriteColorTo(engine::SpriteRenderer& renderer, float duration, engine::Color color) {
    return engine::TweenEngine::To(renderer, duration, SpriteColor(renderer, color));
}

// The end colour is fixed at the call: a sprite at (1, 0.5, 0, 1) with alpha 0 heads for (1, 0.5,
// 0, 0). Whole colours are written, so an RGB change made meanwhile is overwritten.
engine::TweenHandle SpriteAlphaTo(engine::SpriteRenderer& renderer, float duration, float alpha) {
    return SpriteColorTo(renderer, duration, WithAlpha(renderer.GetColor(), alpha));
}

engine::TweenHandle SpriteAlphaFrom(engine::SpriteRenderer& renderer, float duration, float alpha) {
    return engine::TweenEngine::From(renderer, duration, SpriteColor(renderer, WithAlpha(renderer.GetColor(), alpha)));
}

} // namespace octolane::DrawableAlpha
