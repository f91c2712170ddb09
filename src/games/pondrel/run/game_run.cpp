/*
 * Registers the raft run and its counters with reflection; the persistent gem total is a type of
 * its own, not a field of the run.
 */
#include "games/pondrel/run/game_run.h"

namespace octolane {

REFLECT(PDL_GameRunCrewMemberCounter, GameRunIntCounter) {}
REFLECT(PDL_GameRunRaftCounter, GameRunIntCounter) {}
REFLECT(PDL_GameRunGemCounter, GameRunIntCounter) {}
REFLECT(PDL_GameTotalGemCounter, PersistentIntCounter) {}
REFLECT(PDL_GameRun, engine::Component) { FIELDS(crewMemberCounter, raftCounter, gemCounter); }

} // namespace octolane
