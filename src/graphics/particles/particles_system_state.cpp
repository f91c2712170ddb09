/*
 * Puts a stored particle snapshot back into the particle system on the same object, limited by
 * that system's own maximum.
 */
#include "graphics/particles/particles_system_state.h"

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"

namespace octolane {

void ParticlesSystemState::Capture() {
    engine::Log::Warning("Particles system state capture save not implemented yet in build...", this);
}

void ParticlesSystemState::Restore() {
    if (!particleArray) {
        engine::Log::Warning("No ParticleArray asset to load from", this);
        return;
    }
    auto& system = *Object().GetComponent<engine::ParticleSystem>();
    int count = 0;
    std::vector<engine::Particle> particles = particleArray->ToParticles(system.Main().maxParticles, count);
    // The vector is maxParticles long, so count has to say how much of it is filled: 300 stored
    // under a maximum of 1000 gives 300.
    system.SetParticles(particles, count);
    engine::Log::Info("State restored from asset " + particleArray->Name(), this);
}

REFLECT(ParticlesSystemState, engine::Component) { FIELDS(particleArray); }

} // namespace octolane
