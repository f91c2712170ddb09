#pragma once

#include "app/singletons/scene_singleton.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "flow/state/game_state_listener.h"

namespace octolane {

class MRW_PlayerCar;

/// Where the level's taxi appears when the level waits for the player.
class MRW_SpawnPoint : public GameStateListener<SceneSingleton<MRW_SpawnPoint>> {
public:
    static engine::Event<MRW_PlayerCar&>& SpawnPlayerCar();

    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::SceneObject> playerCarPrefab;

    MRW_PlayerCar* SpawnNewPlayerCar();

private:
    void GameStateChanged(GameState state) override;
};

/// Points the virtual camera beside it at each new taxi.
class MRW_VirtualCamera : public engine::Component {
public:
    void OnWake() override;
    void OnDestroy() override;

private:
    void PlayerCarSpawned(MRW_PlayerCar& playerCar);
};

} // namespace octolane
