/*
 * Starts whole-number counters from GetInitialValue and resets run counters on
 * GameState::Initializing.
 */
#include "flow/counters/int_counter.h"

namespace octolane {

// Forced, so ValueSet is raised even when the value stays 0.
void IntCounter::OnWake() { SetValue(GetInitialValue(), true); }

void GameRunIntCounter::GameStateChanged(GameState state) {
    if (state == GameState::Initializing) SetValue(0, false);
}

REFLECT(IntCounter, engine::Component) {
    FIELDS(counterName);
    DescribeCounter<IntCounter, int>(type);
}
REFLECT(GameRunIntCounter, IntCounter) {}

} // namespace octolane
