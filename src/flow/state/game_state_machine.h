#pragma once

#include "app/singletons/scene_singleton.h"
#include "engine/core/event.h"
#include "flow/state/game_state.h"

namespace octolane {

/// Holds the phase of the current play-through and announces each change of it; game code ends a run with Won or
/// Lose.
class GameStateMachine : public SceneSingleton<GameStateMachine> {
public:
    /// Raised only when the state changes, after it is stored.
    static engine::Event<GameState>& OnStateChanged();

    GameState State() const { return _state; }

    void SetInitializing();
    void SetWaitingToPlay();
    void SetStartPlaying();
    /// Checks nothing: each of its assignments that changes the state is announced, whatever the state was.
    void Won();
    /// Checks nothing, like Won.
    void Lose();
    void SetPaused(bool isPaused);

    void OnWake() override;
    void OnDestroy() override;

private:
    REFLECT_FRIEND(GameStateMachine);

    void Assign(GameState state);
    void LevelStateChanged(LevelState state);

    GameState _state = GameState::None;
    GameState stateWhenEnteringPause = GameState::None; ///< Where SetPaused(false) returns to.
};

} // namespace octolane
