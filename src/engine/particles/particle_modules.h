#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/block_recycler.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/vector3.h"
#include "engine/particles/gradient.h"

namespace engine {

/// A value drawn between two ends for each particle; a constant when both ends are equal.
struct ValueRange {
    float min = 0.0f;
    float max = 0.0f;

    ValueRange() = default;
    ValueRange(float constant) : min(constant), max(constant) {}
    ValueRange(float min, float max) : min(min), max(max) {}

    float At(float fraction) const { return min + (max - min) * fraction; }

    friend bool operator==(const ValueRange&, const ValueRange&) = default;
};

enum class ColorRangeMode {
    Constant,     ///< `color`
    TwoColors,    ///< between `colorMin` and `colorMax`, drawn per particle
    Gradient,     ///< `gradient` at the point of the system's cycle
    TwoGradients, ///< between `gradientMin` and `gradientMax` at that point, drawn per particle
    RandomColor,  ///< `gradient` at a point drawn per particle
};

/// The start colour of particles, in one of the modes.
struct ColorRange {
    ColorRangeMode mode = ColorRangeMode::Constant;
    Color color = Color::White();
    Color colorMin = Color::White();
    Color colorMax = Color::White();
    Gradient gradient;
    Gradient gradientMin;
    Gradient gradientMax;

    /// The colour at the point of the system's cycle (0..1) for a particle's draw (0..1).
    Color At(float cycleFraction, float draw) const;

    friend bool operator==(const ColorRange&, const ColorRange&) = default;
};

enum class ParticleSpace { Local, World };

/// What a system does once it has stopped and its last particle has died.
enum class ParticleStopAction { None, Disable, Destroy, Callback };

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

/// The main settings of a system and the start values of its particles.
struct ParticleMain {
    float duration = 5.0f; ///< Seconds of one cycle.
    bool looping = true;
    float startDelay = 0.0f;         ///< Seconds before the first emission.
    ValueRange startLifetime = 5.0f; ///< Seconds.
    ValueRange startSpeed = 5.0f;    ///< Units a second along the shape's direction.
    ValueRange startSize = 1.0f;     ///< World units.
    ValueRange startRotation = 0.0f; ///< Degrees.
    ColorRange startColor;
    float gravityModifier = 0.0f; ///< Times the world's gravity.
    ParticleSpace simulationSpace = ParticleSpace::Local;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int maxParticles = 1000;
    ParticleStopAction stopAction = ParticleStopAction::None;
    bool useAutoRandomSeed = true; ///< Otherwise every play draws from `randomSeed` again.
    uint32_t randomSeed = 0;

    friend bool operator==(const ParticleMain&, const ParticleMain&) = default;
};

/// Particles emitted at a moment of each cycle, possibly several times.
struct ParticleBurst {
    float time = 0.0f; ///< Seconds into the cycle.
    ValueRange count = 30.0f;
    int cycles = 1;
    float interval = 0.01f; ///< Seconds between the cycles of the burst.
    float probability = 1.0f;

    friend bool operator==(const ParticleBurst&, const ParticleBurst&) = default;
};

struct ParticleEmission {
    bool enabled = true;
    float rateOverTime = 10.0f;           ///< Particles a second.
    RecycledVector<ParticleBurst> bursts; ///< Recycled, for the systems that are spawned in play.

    friend bool operator==(const ParticleEmission&, const ParticleEmission&) = default;
};

enum class ParticleShapeType { Sphere, Cone, Box, Circle, Edge };

/// Where particles are born and which way they go, in the system's own axes.
struct ParticleShape {
    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    float radius = 1.0f;
    float radiusThickness = 1.0f;   ///< 1 fills the volume, 0 uses its surface only.
    float angle = 25.0f;            ///< Degrees the cone opens from its axis, +z.
    float arc = 360.0f;             ///< Degrees of the circle and cone that are used.
    Vector3 scale = Vector3::One(); ///< Size of the box.

    friend bool operator==(const ParticleShape&, const ParticleShape&) = default;
};

struct ParticleVelocityOverLifetime {
    bool enabled = false;
    Vector3 velocity; ///< Units a second added to every particle's own motion.
    ParticleSpace space = ParticleSpace::Local;

    friend bool operator==(const ParticleVelocityOverLifetime&, const ParticleVelocityOverLifetime&) = default;
};

struct ParticleColorOverLifetime {
    bool enabled = false;
    Gradient color; ///< Multiplies the start colour, over the particle's life.

    friend bool operator==(const ParticleColorOverLifetime&, const ParticleColorOverLifetime&) = default;
};

struct ParticleSizeOverLifetime {
    bool enabled = false;
    Curve size; ///< Multiplies the start size, over the particle's life; with no keys the size stays.
};

} // namespace engine
