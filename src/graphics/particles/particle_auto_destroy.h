#pragma once

#include "engine/core/block_recycler.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

namespace octolane {

class ParticleAutoDestroy;

/// Passes the stop of the particle system on its object to the effect's `ParticleAutoDestroy`.
class ParticleAutoDestroyCallbackListener : public engine::Component, public engine::ParticleStopListener {
public:
    void Initialize(engine::ParticleSystem& ps, ParticleAutoDestroy& particleAutoDestroy);
    void OnParticleSystemStopped(engine::ParticleSystem& system) override;

private:
    REFLECT_FRIEND(ParticleAutoDestroyCallbackListener);

    engine::Ref<engine::ParticleSystem> ps;
    engine::Ref<ParticleAutoDestroy> particleAutoDestroy;
};

/// Destroys an effect once every particle system in it has stopped and its last particle has died, optionally
/// cutting the emission after a while.
class ParticleAutoDestroy : public engine::Component {
public:
    void OnParticleSystemHasStopped(engine::ParticleSystem& ps);

    void OnWake() override;

private:
    REFLECT_FRIEND(ParticleAutoDestroy);

    engine::Routine StopEmissionAfter();

    float stopEmissionAfter = 0.0f; ///< Seconds of game time; 0 or less never cuts the emission.
    /// Those still running; recycled, for the effects that are spawned in play.
    engine::RecycledVector<engine::Ref<engine::ParticleSystem>> allSystems;
};

} // namespace octolane
