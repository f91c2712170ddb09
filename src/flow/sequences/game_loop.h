/*
 * Declares a scene-wide holder of two nested states, the game and its level, which other code
 * drives through calls and follows through events. It only keeps flags and an index; loading and
 * showing a level is left to the listeners.
 */
#pragma once

#include <cstdint>

#include "app/singletons/scene_singleton.h"
#include "engine/core/event.h"

namespace octolane {

/// Why a level was left.
enum class LevelExitReason : int32_t { Completed = 0, Failed = 1, Leaved = 2 };

/// A self-contained holder of the game and level states, with an event for every transition.
class GameLoop : public SceneSingleton<GameLoop> {
public:
    // One below the first index, so NextLevel with no level loaded goes to -1 + 1 = 0.
    static constexpr int NoLevel = -1;

    engine::Event<> OnGameNewed;
    // Raised while IsGameStarted is still false; OnGameStarted follows once it is true.
    engine::Event<> OnGameStarting;
    engine::Event<> OnGameStarted;
    // Raised before the level is stopped and unloaded, so listeners still find it in place.
    engine::Event<> OnGameEnding;
    engine::Event<> OnGameEnded;
    engine::Event<int> OnLevelLoading;
    engine::Event<int> OnLevelLoaded;
    engine::Event<int> OnLevelUnloading;
    engine::Event<int> OnLevelUnloaded;
    engine::Event<int> OnLevelStarted;
    engine::Event<int> OnLevelStopped;
    engine::Event<int, LevelExitReason> OnLevelExited;

    bool isActive = true;          ///< Not read.
    bool isDebugActivated = false; ///< Not read.

    int CurrentLevelIndex() const { return currentLevelIndex; }
    bool IsAutoStartingLevel() const { return isAutoStartingLevel; }
    void SetIsAutoStartingLevel(bool value) { isAutoStartingLevel = value; }
    bool IsGameStarted() const { return isGameStarted; }
    bool IsLevelStarted() const { return isLevelStarted; }

    void NewGame();
    void StartGame();
    void EndGame();
    void SetLevel(int levelIndex);
    void StartLevel();
    void StopLevel();
    void NextLevel();
    void RestartLevel();
    void CompleteLevel();
    void FailLevel();
    void LeaveLevel();
    void LogMethodName() {}

private:
    REFLECT_FRIEND(GameLoop);

    void UnloadLevel();
    void LoadLevel(int levelIndex);
    void ExitLevel(LevelExitReason reason);

    int currentLevelIndex = NoLevel;
    // Has an effect only while the game is started; otherwise SetLevel loads the level and leaves
    // StartLevel to the caller.
    bool isAutoStartingLevel = false;
    bool isGameStarted = false;
    bool isLevelStarted = false;
};

} // namespace octolane
