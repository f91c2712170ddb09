/*
 * Registers the mine train's run with reflection, its counters listed as fields.
 */
#include "games/sabrik/game_run.h"

namespace octolane {

REFLECT(SBK_GameRun, engine::Component) { FIELDS(goldCounter, gemCounter, goldPlusGemsCounter, rubbishCounter); }

} // namespace octolane
