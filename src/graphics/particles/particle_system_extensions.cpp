/*
 * Shorthand for switching a particle system's object on or off and for setting its start colour
 * and material. Each colour function writes the mode together with the values that belong to it,
 * and leaves the values of the other modes as they were.
 */
#include "graphics/particles/particle_system_extensions.h"

#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/scene/scene_object.h"

namespace octolane::ParticleSystemExtensions {

using engine::ColorRangeMode;

void SetActive(engine::ParticleSystem& ps, bool isActive) { ps.Object().SetActive(isActive); }

void SetColor(engine::ParticleSystem& ps, engine::Color color) {
    // Setting the colour alone would leave an earlier gradient or two-colour mode in force.
    ps.Main().startColor.mode = ColorRangeMode::Constant;
    ps.Main().startColor.color = color;
}

void SetColorAsGradient(engine::ParticleSystem& ps, engine::Color min, engine::Color max) {
    ps.Main().startColor.mode = ColorRangeMode::Gradient;
    // SetColorAsRandomColorInGradient writes this same field, so each call replaces the other's
    // gradient, and only the mode tells the two uses apart.
    ps.Main().startColor.gradient = engine::Gradient::Between(min, max);
}

void SetColorAsRandomBetweenTwoColors(engine::ParticleSystem& ps, engine::Color min, engine::Color max) {
    ps.Main().startColor.mode = ColorRangeMode::TwoColors;
    ps.Main().startColor.colorMin = min;
    ps.Main().startColor.colorMax = max;
}

void SetColorAsRandomColorInGradient(engine::ParticleSystem& ps, const engine::Gradient& gradient) {
    ps.Main().startColor.mode = ColorRangeMode::RandomColor;
    ps.Main().startColor.gradient = gradient;
}

void SetColorAsRandomBetweenTwoGradients(engine::ParticleSystem& ps, const engine::Gradient& min,
                                         const engine::Gradient& max) {
    ps.Main().startColor.mode = ColorRangeMode::TwoGradients;
    // These two fields are separate from the single gradient, which survives this call.
    ps.Main().startColor.gradientMin = min;
    ps.Main().startColor.gradientMax = max;
}

void SetMaterial(engine::ParticleSystem& ps, engine::Material& material) {
    // An object without a particle renderer is left unchanged, with no error.
    if (auto* renderer = ps.Object().GetComponent<engine::ParticleSystemRenderer>()) renderer->SetMaterial(&material);
}

} // namespace octolane::ParticleSystemExtensions
