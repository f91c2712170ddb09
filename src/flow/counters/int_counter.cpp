#include "flow/counters/int_counter.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "flow/state/game_state_machine.h"

namespace octolane {
namespace {
int Saturated(int64_t sum) {
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

void IntCounter::OnWake() { SetValue(GetInitialValue(), true); }

void IntCounter::IncreaseValue(int increment) {
    if (ApplyValue(Saturated(int64_t{_value} + increment))) ValueIncreased.Raise(_value, increment);
}

void IntCounter::DecreaseValue(int decrement) {
    if (ApplyValue(Saturated(int64_t{_value} - decrement))) ValueDecreased.Raise(_value, decrement);
}

void IntCounter::SetValue(int value, bool forceEvent) {
    if (ApplyValue(value) || forceEvent) ValueSet.Raise(value);
}

bool IntCounter::ApplyValue(int value) {
    value = std::min(value, maximumValue);
    if (value == _value) return false;
    _value = value;
    ValueChanged.Raise(value);
    WriteValue();
    return true;
}

void GameRunIntCounter::OnWake() {
    IntCounter::OnWake();
    GameStateMachine::OnStateChanged().Add(this, &GameRunIntCounter::GameStateChanged);
}

void GameRunIntCounter::OnDestroy() {
    GameStateMachine::OnStateChanged().Remove(this, &GameRunIntCounter::GameStateChanged);
}

void GameRunIntCounter::GameStateChanged(GameState state) {
    if (state == GameState::Initializing) IntCounter::SetValue(0, false);
}

REFLECT(IntCounter, engine::Component) {
    FIELDS(counterName, maximumValue, initialValue);
    type.Property("Value", &IntCounter::Value, static_cast<void (IntCounter::*)(int)>(&IntCounter::SetValue));
    METHODS(IncreaseValue, DecreaseValue);
}
REFLECT(GameRunIntCounter, IntCounter) {}

} // namespace octolane
