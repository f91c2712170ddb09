#pragma once

#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "flow/state/game_state_listener.h"

namespace octolane {

class VNK_AccelerationController;

/// The car's exhaust: smoke from the start of play, and a burst of flame for the gem phase's burst.
class VNK_CarSmokeController : public GameStateListener<engine::Component> {
public:
    /// Starts the smoke unless it is already emitting.
    void Emit();
    /// Stops the smoke's emission; the live particles finish.
    void StopEmiting();

    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<VNK_AccelerationController> accelerationController;
    engine::Ref<engine::ParticleSystem> smoke;
    engine::Ref<engine::ParticleSystem> burst;

private:
    void GameStateChanged(GameState state) override;
    void BurstStarted();
    void BurstEnded();
};

} // namespace octolane
