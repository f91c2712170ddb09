/*
 * Moves the game and level flags through their transitions and raises an event around each one.
 * Everything that changes the level goes through SetLevel, which stops, unloads, loads and may
 * start, in that order. For example, SetLevel(3) during level 2 raises stopped 2, unloading 2,
 * unloaded 2, loading 3, loaded 3, and then started 3 if auto-start is on in a started game.
 */
#include "flow/sequences/game_loop.h"

namespace octolane {

void GameLoop::NewGame() { OnGameNewed.Raise(); }

void GameLoop::StartGame() {
    if (isGameStarted) return;
    OnGameStarting.Raise();
    isGameStarted = true;
    OnGameStarted.Raise();
}

void GameLoop::EndGame() {
    if (!isGameStarted) return;
    OnGameEnding.Raise();
    if (isLevelStarted) StopLevel();
    if (currentLevelIndex != NoLevel) UnloadLevel();
    isGameStarted = false;
    OnGameEnded.Raise();
}

void GameLoop::SetLevel(int levelIndex) {
    if (isLevelStarted) StopLevel();
    UnloadLevel();
    LoadLevel(levelIndex);
    if (isGameStarted && isAutoStartingLevel) StartLevel();
}

void GameLoop::UnloadLevel() {
    // The index is kept in a local because OnLevelUnloaded must still name the old level after
    // currentLevelIndex has become NoLevel.
    int unloaded = currentLevelIndex;
    OnLevelUnloading.Raise(unloaded);
    currentLevelIndex = NoLevel;
    OnLevelUnloaded.Raise(unloaded);
}

void GameLoop::LoadLevel(int levelIndex) {
    OnLevelLoading.Raise(levelIndex);
    currentLevelIndex = levelIndex;
    OnLevelLoaded.Raise(levelIndex);
}

void GameLoop::StartLevel() {
    isLevelStarted = true;
    OnLevelStarted.Raise(currentLevelIndex);
}

void GameLoop::StopLevel() {
    isLevelStarted = false;
    OnLevelStopped.Raise(currentLevelIndex);
}

void GameLoop::NextLevel() { SetLevel(currentLevelIndex + 1); }
void GameLoop::RestartLevel() { SetLevel(currentLevelIndex); }

void GameLoop::CompleteLevel() { ExitLevel(LevelExitReason::Completed); }
void GameLoop::FailLevel() { ExitLevel(LevelExitReason::Failed); }
void GameLoop::LeaveLevel() { ExitLevel(LevelExitReason::Leaved); }

void GameLoop::ExitLevel(LevelExitReason reason) {
    // Stopping leaves the index alone, so the exit event names the level just left and NextLevel
    // can still count from it.
    StopLevel();
    OnLevelExited.Raise(currentLevelIndex, reason);
}

REFLECT_ENUM(LevelExitReason, Completed, Failed, Leaved);
REFLECT(GameLoop, engine::Component) {
    FIELDS(isActive, isDebugActivated);
    METHODS(NewGame, StartGame, EndGame, SetLevel, StartLevel, StopLevel, NextLevel, RestartLevel, CompleteLevel,
            FailLevel, LeaveLevel, LogMethodName);
}

} // namespace octolane
