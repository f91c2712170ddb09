#pragma once

#include <string>

#include "flow/counters/counter.h"
#include "flow/state/game_state_listener.h"

namespace octolane {

/// One observable whole number of the game: coins of a run, gems held. It takes its initial value when it wakes.
class IntCounter : public CounterOf<int> {
public:
    using CounterOf::SetValue;

    void OnWake() override;

    std::string counterName; ///< Where a persistent counter is stored; the other kinds ignore it.

protected:
    virtual int GetInitialValue() { return initialValue; }
};

/// The counter of one run: back to 0 each time a level starts.
class GameRunIntCounter : public GameStateListener<IntCounter> {
private:
    void GameStateChanged(GameState state) override;
};

} // namespace octolane
