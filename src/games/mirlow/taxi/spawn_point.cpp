/*
 * Creates the player's car when the game reaches StartWaiting and announces it through one shared
 * event. Virtual cameras subscribe as they wake and aim at the new car, so neither side holds a
 * reference to the other. A camera has to be awake before the spawn to hear of it.
 */
#include "games/mirlow/taxi/spawn_point.h"

#include "app/scenes/scene_utility.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/run.h"
#include "engine/scene/instantiate.h"
#include "games/mirlow/taxi/player_car.h"

namespace octolane {
namespace {
engine::RunLocal<engine::Event<MRW_PlayerCar&>> playerCarSpawned;
} // namespace

engine::Event<MRW_PlayerCar&>& MRW_SpawnPoint::SpawnPlayerCar() { return *playerCarSpawned; }

MRW_PlayerCar* MRW_SpawnPoint::SpawnNewPlayerCar() {
    engine::Transform* parent = SceneUtility::FindByPathInScene<engine::Transform>("Level Base", "_scene._player");
    // The car's place comes from spawnPoint but its heading from this component's own transform.
    engine::SceneObject& car =
        engine::Instantiate(*playerCarPrefab, spawnPoint->Position(), GetTransform().Rotation(), parent);
    auto* playerCar = car.GetComponent<MRW_PlayerCar>();
    // A prefab without the component on its root is still instantiated, but no event is raised and
    // the result is null.
    if (playerCar) SpawnPlayerCar().Raise(*playerCar);
    return playerCar;
}

void MRW_SpawnPoint::GameStateChanged(GameState state) {
    if (state == GameState::StartWaiting) SpawnNewPlayerCar();
}

void MRW_VirtualCamera::OnWake() { MRW_SpawnPoint::SpawnPlayerCar().Add(this, &MRW_VirtualCamera::PlayerCarSpawned); }

// The event does not belong to the camera, so the subscription has to be taken back before the
// camera goes.
void MRW_VirtualCamera::OnDestroy() {
    MRW_SpawnPoint::SpawnPlayerCar().Remove(this, &MRW_VirtualCamera::PlayerCarSpawned);
}

void MRW_VirtualCamera::PlayerCarSpawned(MRW_PlayerCar& playerCar) {
    auto* camera = GetComponent<engine::VirtualCamera>();
    if (!camera) return;
    camera->SetFollow(playerCar.cameraTarget.Get());
    camera->SetLookAt(playerCar.cameraTarget.Get());
}

REFLECT(MRW_SpawnPoint, engine::Component) { FIELDS(spawnPoint, playerCarPrefab); }
REFLECT(MRW_VirtualCamera, engine::Component) {}

} // namespace octolane
