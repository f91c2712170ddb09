/*
 * Puts a new car out when the game starts waiting, or when another class asks for one, then
 * announces it through a static event. Listeners subscribe without needing a garage instance.
 */
#include "games/halvoy/garage.h"

#include "app/scenes/scene_utility.h"
#include "engine/core/run.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "flow/levels/level_flow.h"
#include "games/halvoy/player_car.h"

namespace octolane {
namespace {

constexpr const char* PlayerParentPath = "_player";

engine::RunLocal<engine::Event<HVY_PlayerCar&>> spawnPlayerCar;

// Null while the level base scene is missing or not loaded; the car is then instantiated with a
// null parent.
engine::Transform* PlayerParent() {
    engine::Scene* levelBase = engine::World::FindScene(LevelFlowNames::LevelBaseScene);
    if (!levelBase || !levelBase->IsLoaded()) return nullptr;
    return SceneUtility::FindByPathInScene(*levelBase, PlayerParentPath);
}

} // namespace

engine::Event<HVY_PlayerCar&>& HVY_Garage::SpawnPlayerCar() { return *spawnPlayerCar; }

void HVY_Garage::SpawnNewPlayerCar() {
    engine::SceneObject& car =
        playerCarPrefab->Instantiate(spawnPoint->Position(), GetTransform().Rotation(), PlayerParent());
    // The result is dereferenced unchecked, so the prefab's root object must carry an
    // `HVY_PlayerCar`.
    SpawnPlayerCar().Raise(*car.GetComponent<HVY_PlayerCar>());
}

void HVY_Garage::GameStateChanged(GameState state) {
    if (state == GameState::StartWaiting) SpawnNewPlayerCar();
}

REFLECT(HVY_Garage, engine::Component) { FIELDS(spawnPoint, playerCarPrefab); }

} // namespace octolane
