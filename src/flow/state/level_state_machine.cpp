/*
 * Runs loading, unloading and restarting as routines that announce each step through one shared
 * event and call the caller's callback last. The list of loaded scenes and the name of the active
 * one are set by a load and cleared by an unload. A restart chains the unload and load routines,
 * so listeners hear the full series of states again.
 */
#include "flow/state/level_state_machine.h"

#include "app/scenes/scene_loading_utility.h"
#include "engine/core/run.h"

namespace octolane {
namespace {
engine::RunLocal<engine::Event<LevelState>> stateChanged;

constexpr const char* PersistentSceneName = "Game";

void Call(const LevelStateMachine::Callback& callback) {
    if (callback) callback();
}
} // namespace

engine::Event<LevelState>& LevelStateMachine::OnStateChanged() { return *stateChanged; }

void LevelStateMachine::LoadLevel(std::vector<std::string> sceneNames, std::string sceneToMakeActive,
                                  Callback onLevelLoaded) {
    StartRoutine(WaitForScenesLoad(std::move(sceneNames), std::move(sceneToMakeActive), std::move(onLevelLoaded)));
}

void LevelStateMachine::UnloadLevel(Callback onLevelUnloaded) {
    StartRoutine(WaitForLevelScenesUnload(std::move(onLevelUnloaded)));
}

void LevelStateMachine::RestartLevel(Callback onLevelReloaded) {
    StartRoutine(WaitForLevelSceneReload(std::move(onLevelReloaded)));
}

engine::Routine LevelStateMachine::WaitForScenesLoad(std::vector<std::string> sceneNames, std::string sceneToMakeActive,
                                                     Callback onScenesLoaded) {
    Assign(LevelState::Loading);
    // Listeners of Loaded still see the list of before the load.
    co_await SceneLoadingUtility::LoadScenesCoroutine(sceneNames, [this, sceneNames] {
        Assign(LevelState::Loaded);
        loadedScenesNames = sceneNames;
    });
    SceneLoadingUtility::SetActiveScene(sceneToMakeActive);
    activeLevelSceneName = sceneToMakeActive;
    // Both fields are stored by now, so listeners from here on can rely on IsLevelLoaded.
    Assign(LevelState::Initializing);
    Assign(LevelState::Building);
    Assign(LevelState::Ready);
    Call(onScenesLoaded);
}

engine::Routine LevelStateMachine::WaitForLevelScenesUnload(Callback onScenesUnloaded) {
    // Announced while the level's scenes are still loaded; GameStateMachine resets itself on this
    // state.
    Assign(LevelState::Uninitializing);
    Assign(LevelState::Unloading);
    // The persistent scene takes over as the active one before the level's scenes are unloaded.
    SceneLoadingUtility::SetActiveScene(PersistentSceneName);
    activeLevelSceneName.reset();
    // With no level loaded the list is empty, yet every unloading state is still announced.
    co_await SceneLoadingUtility::UnloadScenesCoroutine(loadedScenesNames.value_or(std::vector<std::string>{}));
    loadedScenesNames.reset();
    Assign(LevelState::Unloaded);
    Call(onScenesUnloaded);
}

engine::Routine LevelStateMachine::WaitForLevelSceneReload(Callback onSceneReloaded) {
    // Both values are copied first because the unload below resets the fields they come from.
    std::vector<std::string> sceneNames = loadedScenesNames.value_or(std::vector<std::string>{});
    std::string sceneToMakeActive = activeLevelSceneName.value_or(std::string{});
    // The inner routines get empty callbacks, which Call skips, so the caller is called back once,
    // after the reload.
    co_await WaitForLevelScenesUnload({});
    co_await WaitForScenesLoad(std::move(sceneNames), std::move(sceneToMakeActive), {});
    Call(onSceneReloaded);
}

void LevelStateMachine::Assign(LevelState state) {
    _state = state;
    OnStateChanged().Raise(state);
}

REFLECT(LevelStateMachine, engine::Component) {
    type.Property("State", &LevelStateMachine::State);
    type.Property("IsLevelLoaded", &LevelStateMachine::IsLevelLoaded);
}

} // namespace octolane
