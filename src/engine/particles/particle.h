#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {

/// One live particle, as a particle system reads it out and takes it back. Positions and velocities are in the
/// system's simulation space; rotations are degrees, sizes world units.
struct Particle {
    float angularVelocity = 0.0f; ///< Degrees a second about the view axis.
    Vector3 angularVelocity3D;
    Vector3 axisOfRotation = Vector3::Forward();
    Vector3 position;
    uint32_t randomSeed = 0;
    float remainingLifetime = 0.0f; ///< Seconds; the particle dies at 0.
    float rotation = 0.0f;
    Vector3 rotation3D;
    Color32 startColor{255, 255, 255, 255};
    float startLifetime = 0.0f; ///< Seconds.
    float startSize = 1.0f;
    Vector3 startSize3D = Vector3::One();
    Vector3 velocity;

    /// 0 when the particle is born, 1 when it dies.
    float AgeFraction() const { return startLifetime > 0.0f ? 1.0f - remainingLifetime / startLifetime : 1.0f; }
};

} // namespace engine
