#include "graphics/colors/component_color_extensions.h"

#include "engine/core/ref.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/shader.h"
#include "engine/render/scene/sprite_renderer.h"
#include "engine/render/scene/trail_renderer.h"
#include "engine/text/world_text.h"
#include "engine/tweening/tween_config.h"
#include "engine/tweening/tween_engine.h"
#include "engine/ui/widgets/graphic.h"
#include "graphics/colors/color_extensions.h"
#include "graphics/colors/material_utils.h"

namespace octolane {
namespace {

using ColorExtensions::WithAlpha;
using engine::Color;
using engine::TweenConfig;
using engine::TweenEngine;
using engine::TweenHandle;

/// The target's "color", through accessors that let go of it once it is gone.
template <class T>
TweenConfig ColorOf(T& target, Color end, bool isRelative) {
    engine::Ref<T> held(target);
    TweenConfig config;
    config.ColorFunc(
        [held](Color value) {
            if (held) held->SetColor(value);
        },
        [held] { return held ? held->GetColor() : Color(); }, end, isRelative);
    return config;
}

/// An alpha end as a colour: absolute, on the present red, green and blue; relative, an offset of the alpha alone.
Color AlphaEnd(Color present, float alpha, bool isRelative) {
    return isRelative ? Color(0, 0, 0, alpha) : WithAlpha(present, alpha);
}

template <class T>
TweenHandle ColorTo(T& target, float duration, Color end, bool isRelative) {
    return TweenEngine::To(target, duration, ColorOf(target, end, isRelative));
}

template <class T>
TweenHandle AlphaTo(T& target, float duration, float alpha, bool isRelative) {
    return ColorTo(target, duration, AlphaEnd(target.GetColor(), alpha, isRelative), isRelative);
}

} // namespace

void GraphicExtensions::SetAlpha(engine::Graphic& graphic, float alpha) {
    graphic.SetColor(WithAlpha(graphic.GetColor(), alpha));
}
TweenHandle GraphicExtensions::colorTo(engine::Graphic& graphic, float duration, Color endValue, bool isRelative) {
    return ColorTo(graphic, duration, endValue, isRelative);
}
TweenHandle GraphicExtensions::alphaTo(engine::Graphic& graphic, float duration, float endValue, bool isRelative) {
    return AlphaTo(graphic, duration, endValue, isRelative);
}

TweenHandle SdfTextExtensions::colorTo(engine::WorldText& text, float duration, Color endValue, bool isRelative) {
    return ColorTo(text, duration, endValue, isRelative);
}
TweenHandle SdfTextExtensions::alphaTo(engine::WorldText& text, float duration, float endValue, bool isRelative) {
    engine::Ref<engine::WorldText> held(text);
    TweenConfig config;
    config.FloatFunc(
        [held](float value) {
            if (held) held->SetAlpha(value);
        },
        [held] { return held ? held->Alpha() : 0.0f; }, endValue, isRelative);
    return TweenEngine::To(text, duration, config);
}

TweenHandle SpriteRendererExtensions::ColorTo(engine::SpriteRenderer& self, float duration, Color endValue,
                                              bool isRelative) {
    return octolane::ColorTo(self, duration, endValue, isRelative);
}
TweenHandle SpriteRendererExtensions::alphaTo(engine::SpriteRenderer& self, float duration, float endValue,
                                              bool isRelative) {
    return AlphaTo(self, duration, endValue, isRelative);
}
TweenHandle SpriteRendererExtensions::alphaFrom(engine::SpriteRenderer& self, float duration, float endValue,
                                                bool isRelative) {
    Color from = AlphaEnd(self.GetColor(), endValue, isRelative);
    return TweenEngine::From(self, duration, ColorOf(self, from, isRelative));
}
float SpriteRendererExtensions::GetAlpha(const engine::SpriteRenderer& self) { return self.GetColor().a; }
void SpriteRendererExtensions::SetAlpha(engine::SpriteRenderer& self, float alpha) {
    self.SetColor(WithAlpha(self.GetColor(), alpha));
}
void SpriteRendererExtensions::CopyFrom(engine::SpriteRenderer& sprite, const engine::SpriteRenderer& from) {
    sprite.SetSprite(from.GetSprite());
    sprite.SetColor(from.GetColor());
    sprite.SetFlipX(from.FlipX());
    sprite.SetFlipY(from.FlipY());
    sprite.SetSortingOrder(from.SortingOrder());
}

void TrailRendererExtensions::SetColor(engine::TrailRenderer& tr, Color start, Color end) {
    tr.SetStartColor(start);
    tr.SetEndColor(end);
}

void MaterialExtensions::SetAlpha(engine::Material& self, float alpha, std::string_view propertyName) {
    self.SetColor(propertyName, WithAlpha(self.GetColor(propertyName), alpha));
    int emission = MaterialUtils::EmissionColorNameId();
    if (!self.HasProperty(engine::Shader::PropertyName(emission))) return;
    Color glow = self.GetColor(emission);
    if (glow != Color::Black()) self.SetColor(emission, WithAlpha(glow, alpha));
}

} // namespace octolane
