#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/singletons/scene_singleton.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "flow/state/game_state.h"

namespace octolane {

/// Loads and unloads the scenes of a level beside the persistent scene, and announces each step of the level's life.
class LevelStateMachine : public SceneSingleton<LevelStateMachine> {
public:
    using Callback = std::function<void()>;

    /// Raised on every assignment, also of the state it already holds.
    static engine::Event<LevelState>& OnStateChanged();

    LevelState State() const { return _state; }
    /// From Initializing on; at Loaded the new list is not stored yet.
    bool IsLevelLoaded() const { return loadedScenesNames && !loadedScenesNames->empty(); }

    /// Each starts its routine on this object and returns at once.
    void LoadLevel(std::vector<std::string> sceneNames, std::string sceneToMakeActive, Callback onLevelLoaded = {});
    void UnloadLevel(Callback onLevelUnloaded = {});
    void RestartLevel(Callback onLevelReloaded = {});

private:
    REFLECT_FRIEND(LevelStateMachine);

    engine::Routine WaitForScenesLoad(std::vector<std::string> sceneNames, std::string sceneToMakeActive,
                                      Callback onScenesLoaded);
    engine::Routine WaitForLevelScenesUnload(Callback onScenesUnloaded);
    engine::Routine WaitForLevelSceneReload(Callback onSceneReloaded);

    void Assign(LevelState state);

    LevelState _state = LevelState::None;
    std::optional<std::vector<std::string>> loadedScenesNames; ///< In load order; absent when no level is loaded.
    std::optional<std::string> activeLevelSceneName;           ///< Absent when no level is loaded.
};

} // namespace octolane
