/*
 * Copies particles between the engine's records and a list that can be serialised, in both
 * directions. From and To convert one particle, and the array calls run them in index order. The
 * same thirteen fields appear in From, To and the reflection list, so a new field has to be added
 * to all three.
 */
#include "graphics/particles/particles_array.h"

#include <algorithm>

#include "engine/core/reflection.h"

namespace octolane {

// The values are matched to the struct's fields by position, so their order must follow the
// declaration; swapping two neighbours of one type, such as startLifetime and startSize, would
// still compile.
SerializableParticle SerializableParticle::From(const engine::Particle& p) {
    return {p.angularVelocity,   p.angularVelocity3D, p.axisOfRotation, p.position,   p.randomSeed,
            p.remainingLifetime, p.rotation,          p.rotation3D,     p.startColor, p.startLifetime,
            p.startSize,         p.startSize3D,       p.velocity};
}

void SerializableParticle::To(engine::Particle& p) const {
    p.angularVelocity = angularVelocity;
    p.angularVelocity3D = angularVelocity3D;
    p.axisOfRotation = axisOfRotation;
    p.position = position;
    p.randomSeed = randomSeed;
    p.remainingLifetime = remainingLifetime;
    p.rotation = rotation;
    p.rotation3D = rotation3D;
    p.startColor = startColor;
    p.startLifetime = startLifetime;
    p.startSize = startSize;
    p.startSize3D = startSize3D;
    p.velocity = velocity;
}

// Replaces the earlier snapshot. The loop is bounded by count, not by the span, so count must not
// exceed array.size(); 0 leaves the list empty.
void ParticlesArray::FromParticles(std::span<const engine::Particle> array, int count) {
    particles.clear();
    for (int i = 0; i < count; ++i)
        particles.push_back(SerializableParticle::From(array[static_cast<size_t>(i)]));
}

void ParticlesArray::ToParticles(std::span<engine::Particle> array, int& particleCount) const {
    // With 500 stored particles and room for 200, particleCount becomes 200 and the last 300 are
    // left out.
    particleCount = static_cast<int>(std::min(particles.size(), array.size()));
    for (int i = 0; i < particleCount; ++i)
        particles[static_cast<size_t>(i)].To(array[static_cast<size_t>(i)]);
}

std::vector<engine::Particle> ParticlesArray::ToParticles(int maxParticleCount, int& particleCount) const {
    // A negative maximum is raised to 0, since the cast to size_t would turn it into a huge
    // length.
    std::vector<engine::Particle> array(static_cast<size_t>(std::max(maxParticleCount, 0)));
    ToParticles(array, particleCount);
    return array;
}

REFLECT_STRUCT(SerializableParticle) {
    FIELDS(angularVelocity, angularVelocity3D, axisOfRotation, position, randomSeed, remainingLifetime, rotation,
           rotation3D, startColor, startLifetime, startSize, startSize3D, velocity);
}
REFLECT(ParticlesArray, engine::Asset) { FIELDS(particles); }

} // namespace octolane
