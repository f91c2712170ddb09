#pragma once

#include "flow/state/game_state.h"
#include "flow/state/game_state_machine.h"

namespace octolane {

/// A component of the kind Base that hears every change of the game's state, from its waking to its destruction.
template <class Base>
class GameStateListener : public Base {
public:
    void OnWake() override {
        Base::OnWake();
        GameStateMachine::OnStateChanged().Add(this, &GameStateListener::GameStateChanged);
    }
    void OnDestroy() override {
        GameStateMachine::OnStateChanged().Remove(this, &GameStateListener::GameStateChanged);
        Base::OnDestroy();
    }

protected:
    virtual void GameStateChanged(GameState state) = 0;
};

} // namespace octolane
