/*
 * Sets the run's gem count back to 0 whenever the game enters Initializing, and registers the gem
 * counter types.
 */
#include "games/vornak/run/game_run.h"

namespace octolane {

void VNK_GameRun::GameStateChanged(GameState state) {
    if (state == GameState::Initializing) collectedGems->SetValue(0);
}

REFLECT(VNK_GameRunGemCounter, IntCounter) {}
REFLECT(VNK_TotalGemCounter, IntCounter) {}
REFLECT(VNK_GemCounterWidget, CounterWidget) {}
REFLECT(VNK_GameRun, engine::Component) { FIELDS(collectedGems); }

} // namespace octolane
