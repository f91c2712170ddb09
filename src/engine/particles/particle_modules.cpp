/*
 * Lists the particle settings types for reflection and picks start colours. The lists repeat the
 * field and enumerator names declared in the header, so a rename there has to be made here too.
 * ColorRange::At holds no state and draws no random numbers: the caller passes the draw in, and
 * the same arguments give the same colour.
 */
#include "engine/particles/particle_modules.h"

#include "engine/core/reflection.h"

namespace engine {

REFLECT_STRUCT(ValueRange) {
    FIELDS(min, max);
    type.Inline();
}
REFLECT_ENUM(ColorRangeMode, Constant, TwoColors, Gradient, TwoGradients, RandomColor);
REFLECT_STRUCT(ColorRange) { FIELDS(mode, color, colorMin, colorMax, gradient, gradientMin, gradientMax); }
REFLECT_ENUM(ParticleSpace, Local, World);
REFLECT_ENUM(ParticleStopAction, None, Disable, Destroy, Callback);
REFLECT_ENUM(ParticleStopBehavior, StopEmitting, StopEmittingAndClear);
REFLECT_STRUCT(ParticleMain) {
    FIELDS(duration, looping, startDelay, startLifetime, startSpeed, startSize, startRotation, startColor,
           gravityModifier, simulationSpace, simulationSpeed, useUnscaledTime, playOnAwake, maxParticles, stopAction,
           useAutoRandomSeed, randomSeed);
}
REFLECT_STRUCT(ParticleBurst) { FIELDS(time, count, cycles, interval, probability); }
REFLECT_STRUCT(ParticleEmission) { FIELDS(enabled, rateOverTime, bursts); }
REFLECT_ENUM(ParticleShapeType, Sphere, Cone, Box, Circle, Edge);
REFLECT_STRUCT(ParticleShape) { FIELDS(enabled, shapeType, radius, radiusThickness, angle, arc, scale); }
REFLECT_STRUCT(ParticleVelocityOverLifetime) { FIELDS(enabled, velocity, space); }
REFLECT_STRUCT(ParticleColorOverLifetime) { FIELDS(enabled, color); }
REFLECT_STRUCT(ParticleSizeOverLifetime) { FIELDS(enabled, size); }

Color ColorRange::At(float cycleFraction, float draw) const {
    switch (mode) {
    case ColorRangeMode::Constant: return color;
    // One draw blends all channels together, so results lie on the line between the two colours.
    case ColorRangeMode::TwoColors: return Color::Lerp(colorMin, colorMax, draw);
    case ColorRangeMode::Gradient: return gradient.Evaluate(cycleFraction);
    case ColorRangeMode::TwoGradients:
        // Both gradients are read at the same point of the cycle before the draw blends them.
        return Color::Lerp(gradientMin.Evaluate(cycleFraction), gradientMax.Evaluate(cycleFraction), draw);
    // The draw serves as the gradient position and cycleFraction is ignored, so a draw of 0.25
    // reads the gradient a quarter of the way along.
    case ColorRangeMode::RandomColor: return gradient.Evaluate(draw);
    }
    // Reached only when mode holds a value outside the enumerators; falls back to the constant
    // colour.
    return color;
}

} // namespace engine
