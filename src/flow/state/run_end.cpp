/*
 * Both functions share one check for Playing; Won and Lose leave that state at once, so a second
 * attempt returns false until play starts or resumes.
 */
#include "flow/state/run_end.h"

#include "flow/state/game_state_machine.h"

namespace octolane {
namespace {

GameStateMachine* PlayingGame() {
    GameStateMachine* game = GameStateMachine::Instance();
    return game && game->State() == GameState::Playing ? game : nullptr;
}

} // namespace

bool TryWin() {
    GameStateMachine* game = PlayingGame();
    if (!game) return false;
    game->Won();
    return true;
}

bool TryLose() {
    GameStateMachine* game = PlayingGame();
    if (!game) return false;
    game->Lose();
    return true;
}

} // namespace octolane
