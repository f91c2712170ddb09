/*
 * Tweens one colour of a material, or blends a whole material towards another. Single colours go
 * through a getter and setter pair handed to the shared tween records. Whole materials go through
 * MaterialInterpolator, which reads both ends once, builds one child interpolator per property and
 * lets each child write straight into the result. A tween or a coroutine then only has to feed it
 * a factor from 0 to 1.
 */
#include "tween/materials/material_transitions.h"

#include "engine/core/time.h"
#include "engine/render/resources/shader.h"
#include "tween/extensions/color_tweens.h"

namespace octolane {
namespace {

using engine::Color;
using engine::Material;

constexpr std::string_view MainTexture = "_MainTex";
constexpr std::string_view EmissionMap = "_EmissionMap";

Color ClampedColorBlend(const Color& from, const Color& to, float factor) { return Color::Lerp(from, to, factor); }

// The lambda keeps a Ref, not the reference it was given, and tests it on each call; an empty Ref
// yields a default colour instead of being dereferenced.
TweenGetter<Color> ColorGetter(Material& material, int id) {
    engine::Ref<Material> held = material;
    return [held, id] { return held ? held->GetColor(id) : Color(); };
}

// Mirrors ColorGetter: once the Ref is empty, writes are dropped.
TweenSetter<Color> ColorSetter(Material& material, int id) {
    engine::Ref<Material> held = material;
    return [held, id](Color value) {
        if (held) held->SetColor(id, value);
    };
}

/// The engine's materials keep no keywords: an emission counts as switched on.
bool IsEmissionOn(const Material&) { return true; }

Color EmissionOf(const Material& material, bool byKeyword) {
    if (byKeyword && !IsEmissionOn(material)) return TweenExtensions::black;
    return material.GetColor(engine::ShaderProperty::EmissionColor());
}

} // namespace

engine::TweenHandle MaterialColorTweenParameters::CreateAndStartTween(Material& material) const {
    return CreateAndStartTween(material, engine::ShaderProperty::Color());
}

// The material is both the owner of the tween and the object it changes.
engine::TweenHandle MaterialColorTweenParameters::CreateAndStartTween(Material& material, int colorPropertyId) const {
    return TweenParameters::CreateAndStartTween(material, ColorGetter(material, colorPropertyId),
                                                ColorSetter(material, colorPropertyId), ClampedColorBlend);
}

engine::TweenHandle MaterialColorTween::Start(Material& material) {
    return Start(material, engine::ShaderProperty::Color());
}

engine::TweenHandle MaterialColorTween::Start(Material& material, int colorPropertyId) {
    return GenericTween::Start(material, ColorGetter(material, colorPropertyId), ColorSetter(material, colorPropertyId),
                               ClampedColorBlend);
}

MaterialInterpolator::MaterialInterpolator(Material& result, Material& source, Material& target,
                                           std::function<void(Material*)> setter, EaseType ease, bool emissionByKeyword)
    : AbstractInterpolator(&source, &target, std::move(setter), ease), result(result) {
    // All start and end values are copied into the children here, before the first Update writes
    // anything. Without that, a result that is also the source or target would change its own end
    // points during the blend.
    const int mainColor = engine::ShaderProperty::Color();
    const int emissionColor = engine::ShaderProperty::EmissionColor();
    // The inner lambda captures a copy of the Ref and the id, not this, so a child's setter does
    // not depend on the interpolator's address.
    auto writeColor = [held = this->result](int id) {
        return [held, id](Color value) {
            if (held) held->SetColor(id, value);
        };
    };
    auto writeFloat = [held = this->result](int id) {
        return [held, id](float value) {
            if (held) held->SetFloat(id, value);
        };
    };
    // Only the source is asked whether it has the property; the target is then read without a
    // check, which relies on both sharing a shader. The children are Linear because the outer
    // Update has already eased the factor, and a second ease would bend it twice.
    if (source.HasProperty(TweenExtensions::MainColorName))
        interpolators.push_back(std::make_unique<ColorInterpolator>(
            source.GetColor(mainColor), target.GetColor(mainColor), writeColor(mainColor), EaseType::Linear));
    if (source.HasProperty(TweenExtensions::EmissionColorName))
        interpolators.push_back(std::make_unique<ColorInterpolator>(EmissionOf(source, emissionByKeyword),
                                                                    EmissionOf(target, emissionByKeyword),
                                                                    writeColor(emissionColor), EaseType::Linear));
    for (int id : {engine::ShaderProperty::Metallic(), engine::ShaderProperty::Glossiness()})
        interpolators.push_back(std::make_unique<FloatInterpolator>(source.GetFloat(id), target.GetFloat(id),
                                                                    writeFloat(id), EaseType::Linear));
    // Textures have no in-between value, so they are set once here, during construction, and no
    // later Update touches them.
    for (std::string_view texture : {MainTexture, EmissionMap})
        if (target.HasProperty(texture)) result.SetTexture(texture, target.GetTexture(texture));
}

// The children write the result as a side effect; the returned pointer is what the base Update
// hands to the setter.
Material* MaterialInterpolator::Interpolate(float factor) {
    for (auto& interpolator : interpolators)
        interpolator->Update(factor);
    return result.Get();
}

engine::TweenHandle MaterialTweenParameters::CreateAndStartTween(Material& material) const {
    engine::Ref<Material> present = material;
    engine::Ref<Material> fromMaterial, toMaterial;
    // The getter supplies the present material for an end that stands for it; both Refs are
    // dereferenced just below, so both must be filled here.
    GetFromAndToValue([present] { return present; }, fromMaterial, toMaterial);
    // Shared ownership keeps the interpolator alive for as long as the tween holds the callback,
    // well after this function returns. It stays Linear because the tween's own ease, set last,
    // already shapes the factor.
    auto interpolator = std::make_shared<MaterialInterpolator>(
        material, *fromMaterial, *toMaterial, [](Material*) {}, EaseType::Linear);
    // The getter's constant 0 and the end value 1 make the tweened float the blend factor itself.
    engine::TweenHandle tween = TweenExtensions::floatFuncTo(
        material, [interpolator](float factor) { interpolator->Update(factor); }, [] { return 0.0f; }, duration, 1.0f);
    return TweenExtensions::eases(TweenExtensions::delays(tween, delay), ease);
}

// The Refs are taken by value so that the coroutine's frame holds them across its waits.
engine::Routine MaterialCoroutines::AnimateTransition(float duration, engine::Ref<Material> result,
                                                      engine::Ref<Material> a, engine::Ref<Material> b) {
    if (a->ShaderName() != b->ShaderName()) co_return;
    MaterialInterpolator interpolator(*result, *a, *b, [](Material*) {}, EaseType::Linear, false);
    interpolator.Update(0);
    if (duration <= 0) co_return;
    float elapsed = 0;
    while (true) {
        co_await engine::NextFrame();
        elapsed += static_cast<float>(engine::Time::Delta());
        if (elapsed >= duration) break;
        // With a duration of 0.5 and frames of 0.2 seconds the factors are 0, 0.4 and 0.8; the
        // third frame reaches 0.6 seconds, leaves the loop, and the last Update gives exactly 1.
        interpolator.Update(elapsed / duration);
    }
    interpolator.Update(1);
}

} // namespace octolane
