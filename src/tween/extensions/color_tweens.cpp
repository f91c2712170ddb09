#include "tween/extensions/color_tweens.h"

#include <string>

#include "engine/render/resources/shader.h"
#include "engine/tweening/tween_engine.h"
#include "tween/core/tween_config_extensions.h"

namespace octolane::TweenExtensions {
namespace {

using engine::Color;
using engine::TweenConfig;
using engine::TweenEngine;

Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

/// A colour of the material by name, through accessors that let go of it once it is gone.
TweenConfig MaterialColor(engine::Material& material, std::string_view name, Color end) {
    engine::Ref<engine::Material> target = material;
    std::string property(name);
    TweenConfig config;
    config.ColorFunc(
        [target, property](Color value) {
            if (target) target->SetColor(property, value);
        },
        [target, property] { return target ? target->GetColor(property) : Color(); }, end);
    return config;
}

TweenConfig GraphicColor(engine::Graphic& renderer, Color end) {
    TweenConfig config;
    TweenConfigExtensions::canvasRendererColor(config, renderer, end);
    return config;
}

} // namespace

engine::TweenHandle alphaTo(engine::Material& material, float duration, float alpha) {
    engine::TweenHandle tween =
        alphaTo(material, duration, alpha, engine::Shader::PropertyToId(MainColorName), MainColorName);
    if (material.HasProperty(EmissionColorName) && GetEmissiveColor(material) != black)
        TweenEngine::To(material, duration, MaterialColor(material, EmissionColorName, black));
    return tween;
}

engine::TweenHandle alphaTo(engine::Material& material, float duration, float alpha, int colorPropertyId,
                            std::string_view colorPropertyName) {
    Color end = WithAlpha(material.GetColor(colorPropertyId), alpha);
    return TweenEngine::To(material, duration, MaterialColor(material, colorPropertyName, end));
}

engine::TweenHandle alphaFrom(engine::Material& material, float duration, float alpha,
                              std::string_view colorPropertyName) {
    Color from = WithAlpha(GetColor(material), alpha);
    return TweenEngine::From(material, duration, MaterialColor(material, colorPropertyName, from));
}

engine::TweenHandle colorTo(engine::Material& material, float duration, Color color,
                            std::string_view colorPropertyName) {
    return TweenEngine::To(material, duration, MaterialColor(material, colorPropertyName, color));
}

float GetAlpha(const engine::Material& material) { return GetColor(material).a; }

void SetColor(engine::Material& material, Color color) { material.SetColor(MainColorName, color); }

Color GetColor(const engine::Material& material) { return material.GetColor(MainColorName); }

void SetEmissiveColor(engine::Material& material, Color color) { material.SetColor(EmissionColorName, color); }

Color GetEmissiveColor(const engine::Material& material) { return material.GetColor(EmissionColorName); }

Color GetRenderedColor(const engine::Material& material) { return GetColor(material) * GetEmissiveColor(material); }

engine::TweenHandle alphaTo(engine::Graphic& renderer, float duration, float alpha) {
    return colorTo(renderer, duration, WithAlpha(renderer.GetColor(), alpha));
}

engine::TweenHandle alphaFrom(engine::Graphic& renderer, float duration, float alpha) {
    return colorFrom(renderer, duration, WithAlpha(renderer.GetColor(), alpha));
}

engine::TweenHandle colorTo(engine::Graphic& renderer, float duration, Color color) {
    return TweenEngine::To(renderer, duration, GraphicColor(renderer, color));
}

engine::TweenHandle colorFrom(engine::Graphic& renderer, float duration, Color color) {
    return TweenEngine::From(renderer, duration, GraphicColor(renderer, color));
}

} // namespace octolane::TweenExtensions
