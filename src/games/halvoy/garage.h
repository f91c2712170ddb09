#pragma once

#include "app/singletons/scene_singleton.h"
#include "engine/content/template.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "flow/state/game_state_listener.h"

namespace octolane {

class HVY_PlayerCar;

/// Puts the level's cars out, one at a time, at its spawn point.
class HVY_Garage : public GameStateListener<SceneSingleton<HVY_Garage>> {
public:
    /// Raised with each new car.
    static engine::Event<HVY_PlayerCar&>& SpawnPlayerCar();

    /// A new car at the spawn point, facing the garage's way, under "_player" of "Level Base".
    void SpawnNewPlayerCar();

    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::Template> playerCarPrefab;

private:
    void GameStateChanged(GameState state) override;
};

} // namespace octolane
