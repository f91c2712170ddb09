#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "flow/state/game_state.h"

namespace octolane {

/// One observable whole number of the game, bounded above only: coins of a run, gems held, fuel left.
class IntCounter : public engine::Component {
public:
    engine::Event<int, int> ValueIncreased; ///< New value, increment.
    engine::Event<int, int> ValueDecreased; ///< New value, decrement.
    engine::Event<int> ValueSet;            ///< The value asked for, before the bound is applied.
    engine::Event<int> ValueChanged;        ///< The new value.

    int Value() const { return _value; }
    void SetValue(int value) { SetValue(value, false); }
    /// Sums saturate at the limits of an int before the bound applies.
    void IncreaseValue(int increment);
    void DecreaseValue(int decrement);

    void OnWake() override;

    std::string counterName;    ///< Where a persistent counter is stored; the other kinds ignore it.
    int maximumValue = 1000000; ///< There is no lower bound.
    int initialValue = 0;

protected:
    virtual int GetInitialValue() { return initialValue; }
    /// Called after each change of the value.
    virtual void WriteValue() {}

    /// Raises ValueSet with the value asked for when it changed the counter, or always when forced.
    void SetValue(int value, bool forceEvent);
    /// Stores the bounded value; false when that is the value already held.
    bool ApplyValue(int value);

private:
    REFLECT_FRIEND(IntCounter);

    int _value = 0;
};

/// The counter of one run: back to 0 each time a level starts.
class GameRunIntCounter : public IntCounter {
public:
    void OnWake() override;
    void OnDestroy() override;

private:
    void GameStateChanged(GameState state);
};

} // namespace octolane
