/*
 * Makes the mine train's run and its counters known to reflection.
 */
#include "games/sabrik/run/game_run.h"

namespace octolane {

REFLECT(SBK_GameRun, engine::Component) { FIELDS(goldCounter, gemCounter, goldPlusGemsCounter, rubbishCounter); }

} // namespace octolane
