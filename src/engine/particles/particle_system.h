#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/animation/animation_stage.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_modules.h"
#include "engine/scene/component.h"

namespace engine {

class ParticleSystem;

/// A component that hears when a particle system on its object has stopped and its last particle has died; the
/// system calls it when its stop action is Callback.
class ParticleStopListener {
public:
    virtual ~ParticleStopListener() = default;
    virtual void OnParticleSystemStopped(ParticleSystem& system) = 0;
};

/// Emits, moves and ages particles from its settings, in the frame's animation stage or by hand with Simulate.
/// The same seed and the same steps give the same particles.
class ParticleSystem : public Component, public AnimationStage::Member {
public:
    ParticleMain& Main() { return main; }
    const ParticleMain& Main() const { return main; }
    ParticleEmission& Emission() { return emission; }
    ParticleShape& Shape() { return shape; }
    ParticleVelocityOverLifetime& VelocityOverLifetime() { return velocityOverLifetime; }
    ParticleColorOverLifetime& ColorOverLifetime() { return colorOverLifetime; }
    const ParticleColorOverLifetime& ColorOverLifetime() const { return colorOverLifetime; }
    ParticleSizeOverLifetime& SizeOverLifetime() { return sizeOverLifetime; }
    const ParticleSizeOverLifetime& SizeOverLifetime() const { return sizeOverLifetime; }

    /// Starts from the beginning when stopped, and goes on when paused; the systems below it too unless told not to.
    void Play(bool withChildren = true);
    /// Stops emitting; the live particles die out, or go at once with StopEmittingAndClear.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    /// Removes the live particles.
    void Clear(bool withChildren = true);
    /// Advances by the seconds, from the beginning when restarting, in steps of the physics step when fixed, and
    /// leaves the systems paused there.
    void Simulate(float seconds, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    /// Emits that many particles at once, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return paused; }
    bool IsStopped() const { return !playing && !paused; }
    bool IsEmitting() const { return playing && emitting; }
    /// Whether it, or one below it, still emits or has live particles.
    bool IsAlive(bool withChildren = true) const;
    /// Seconds into the current cycle.
    float Time() const;
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// The most particles that its settings keep alive at once, in frames as long as the longest the clock gives:
    /// what the rate and the bursts emit over the longest lifetime, at most the maximum. Its list and its renderer's
    /// mesh have room for that many before it plays, so that playing allocates nothing.
    int MostParticles() const;

    /// Keeps at least so many lists of systems gone, each with room for so many particles, for the systems made
    /// later to take rather than allocate.
    static void KeepSpareLists(int particles, int lists);

    /// Copies the live particles into the buffer, as many as fit; returns how many it copied.
    int GetParticles(std::span<Particle> buffer) const;
    std::span<const Particle> Particles() const { return particles; }
    /// Replaces the live particles with the first `count` of the buffer (at most the maximum); those with no life
    /// left die at the next step.
    void SetParticles(std::span<const Particle> buffer, int count);
    void SetParticles(std::span<const Particle> buffer) { SetParticles(buffer, static_cast<int>(buffer.size())); }

    Color CurrentColor(const Particle& particle) const;
    float CurrentSize(const Particle& particle) const;

    /// Moves the system on by the seconds of one step, as the frame does.
    void Step(float seconds);

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAnimationStage() override;

private:
    REFLECT_FRIEND(ParticleSystem);

    /// Calls the action on this system and, with children, on every system below it, inactive ones included.
    template <class Action>
    void ForFamily(bool withChildren, Action action);
    void MakeRoom();
    void Restart();
    void Age(float seconds);
    void EmitOver(double from, double to);
    void EmitBursts(double from, double to);
    void Spawn();
    void Stopped();
    float NextFraction();
    uint32_t NextSeed();
    float CycleFraction() const;

    ParticleMain main;
    ParticleEmission emission;
    ParticleShape shape;
    ParticleVelocityOverLifetime velocityOverLifetime;
    ParticleColorOverLifetime colorOverLifetime;
    ParticleSizeOverLifetime sizeOverLifetime;

    std::vector<Particle> particles;
    double time = 0;         ///< Seconds since play began, the start delay included.
    double emissionDebt = 0; ///< Particles owed by the rate, below one.
    uint64_t randomState = 0;
    bool playing = false;
    bool paused = false;
    bool emitting = false;
};

} // namespace engine
