/*
 * Keeps the gem count of the current run: it listens to the game state machine from waking to
 * destruction and zeroes the counter on Initializing, so that one run's gems do not carry over
 * into the next.
 */
#include "games/vornak/game_run.h"

#include "flow/state/game_state_machine.h"

namespace octolane {

void VNK_GameRun::OnWake() {
    SceneSingleton::OnWake();
    GameStateMachine::OnStateChanged().Add(this, &VNK_GameRun::GameStateChanged);
}

void VNK_GameRun::OnDestroy() {
    SceneSingleton::OnDestroy();
    GameStateMachine::OnStateChanged().Remove(this, &VNK_GameRun::GameStateChanged);
}

void VNK_GameRun::GameStateChanged(GameState state) {
    if (state == GameState::Initializing) collectedGems->SetValue(0);
}

REFLECT(VNK_GameRunGemCounter, IntCounter) {}
REFLECT(VNK_TotalGemCounter, IntCounter) {}
REFLECT(VNK_GemCounterWidget, CounterWidget) {}
REFLECT(VNK_GameRun, engine::Component) { FIELDS(collectedGems); }

} // namespace octolane
