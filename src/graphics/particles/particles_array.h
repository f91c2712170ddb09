#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/content/asset.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/particles/particle.h"

namespace octolane {

/// One live particle as a snapshot stores it, field for field as the engine's particle record.
struct SerializableParticle {
    float angularVelocity = 0.0f;
    engine::Vector3 angularVelocity3D;
    engine::Vector3 axisOfRotation;
    engine::Vector3 position;
    uint32_t randomSeed = 0;
    float remainingLifetime = 0.0f;
    float rotation = 0.0f;
    engine::Vector3 rotation3D;
    engine::Color32 startColor;
    float startLifetime = 0.0f;
    float startSize = 0.0f;
    engine::Vector3 startSize3D;
    engine::Vector3 velocity;

    static SerializableParticle From(const engine::Particle& particle);
    /// Writes the stored fields into the record; the rest of it stays.
    void To(engine::Particle& particle) const;
};

/// A stored snapshot of the live particles of a system.
class ParticlesArray : public engine::Asset {
public:
    std::vector<SerializableParticle> particles;

    void FromParticles(std::span<const engine::Particle> array, int count);
    /// Fills as many records as both hold.
    void ToParticles(std::span<engine::Particle> array, int& particleCount) const;
    std::vector<engine::Particle> ToParticles(int maxParticleCount, int& particleCount) const;
};

} // namespace octolane
