#include "flow/counters/int_counter.h"

#include "flow/state/game_state_machine.h"

namespace octolane {

void IntCounter::OnWake() { SetValue(GetInitialValue(), true); }

void GameRunIntCounter::OnWake() {
    IntCounter::OnWake();
    GameStateMachine::OnStateChanged().Add(this, &GameRunIntCounter::GameStateChanged);
}

void GameRunIntCounter::OnDestroy() {
    GameStateMachine::OnStateChanged().Remove(this, &GameRunIntCounter::GameStateChanged);
}

void GameRunIntCounter::GameStateChanged(GameState state) {
    if (state == GameState::Initializing) SetValue(0, false);
}

REFLECT(IntCounter, engine::Component) {
    FIELDS(counterName);
    DescribeCounter<IntCounter, int>(type);
}
REFLECT(GameRunIntCounter, IntCounter) {}

} // namespace octolane
