/*
 * Turns each request into a short chain of states, passed one by one through Assign, which stores
 * a state and then raises the shared event. Listeners therefore hear the passing states, such as
 * StartWaiting, before the one that stays. The level's state machine drives the end: when it
 * announces Uninitializing, the game falls back to None.
 */
#include "flow/state/game_state_machine.h"

#include "engine/core/run.h"
#include "flow/state/level_state_machine.h"

namespace octolane {
namespace {
engine::RunLocal<engine::Event<GameState>> stateChanged;
} // namespace

engine::Event<GameState>& GameStateMachine::OnStateChanged() { return *stateChanged; }

void GameStateMachine::SetInitializing() { Assign(GameState::Initializing); }

void GameStateMachine::SetWaitingToPlay() {
    Assign(GameState::StartWaiting);
    Assign(GameState::Waiting);
}

void GameStateMachine::SetStartPlaying() {
    Assign(GameState::StartPlaying);
    Assign(GameState::Playing);
}

void GameStateMachine::Won() {
    Assign(GameState::FinishPlaying);
    Assign(GameState::Winning);
    Assign(GameState::Won);
}

void GameStateMachine::Lose() {
    Assign(GameState::FinishPlaying);
    Assign(GameState::Losing);
    Assign(GameState::Lost);
}

// Pausing from Playing remembers Playing and announces Pausing and Paused; resuming announces
// Unpausing, then Playing. A second pause is ignored, since it would overwrite the remembered
// state with Paused.
void GameStateMachine::SetPaused(bool isPaused) {
    if (isPaused && _state != GameState::Paused) {
        stateWhenEnteringPause = _state;
        Assign(GameState::Pausing);
        Assign(GameState::Paused);
    } else if (!isPaused && _state == GameState::Paused) {
        Assign(GameState::Unpausing);
        Assign(stateWhenEnteringPause);
    }
}

void GameStateMachine::OnWake() {
    SceneSingleton::OnWake();
    LevelStateMachine::OnStateChanged().Add(this, &GameStateMachine::LevelStateChanged);
}

void GameStateMachine::OnDestroy() {
    SceneSingleton::OnDestroy();
    LevelStateMachine::OnStateChanged().Remove(this, &GameStateMachine::LevelStateChanged);
}

void GameStateMachine::Assign(GameState state) {
    // Repeating SetInitializing is silent, but SetStartPlaying during Playing announces both its
    // states again, as the first one differs.
    if (state == _state) return;
    _state = state;
    OnStateChanged().Raise(state);
}

void GameStateMachine::LevelStateChanged(LevelState state) {
    if (state != LevelState::Uninitializing) return;
    // This also ends a pause: with the state at None, a later SetPaused(false) does nothing.
    Assign(GameState::Uninitializing);
    Assign(GameState::None);
}

REFLECT_ENUM(GameState, None, Initializing, StartWaiting, Waiting, StartPlaying, Playing, Pausing, Paused, Unpausing,
             FinishPlaying, Losing, Lost, Winning, Won, Uninitializing);
REFLECT_ENUM(LevelState, None, Loading, Loaded, Initializing, Building, Ready, Uninitializing, Unloading, Unloaded);

REFLECT(GameStateMachine, engine::Component) {
    type.Property("State", &GameStateMachine::State);
    METHODS(SetInitializing, SetWaitingToPlay, SetStartPlaying, Won, Lose, SetPaused);
}

} // namespace octolane
