#pragma once

#include "engine/math/color.h"
#include "engine/particles/gradient.h"

namespace engine {
class Material;
class ParticleSystem;
} // namespace engine

/// Setters of a particle system's start colour, material and activation.
namespace octolane::ParticleSystemExtensions {

void SetActive(engine::ParticleSystem& ps, bool isActive);
void SetColor(engine::ParticleSystem& ps, engine::Color color);
/// A gradient from the first colour to the second, read along the system's cycle.
void SetColorAsGradient(engine::ParticleSystem& ps, engine::Color min, engine::Color max);
void SetColorAsRandomBetweenTwoColors(engine::ParticleSystem& ps, engine::Color min, engine::Color max);
void SetColorAsRandomColorInGradient(engine::ParticleSystem& ps, const engine::Gradient& gradient);
void SetColorAsRandomBetweenTwoGradients(engine::ParticleSystem& ps, const engine::Gradient& min,
                                         const engine::Gradient& max);
void SetMaterial(engine::ParticleSystem& ps, engine::Material& material);

} // namespace octolane::ParticleSystemExtensions
