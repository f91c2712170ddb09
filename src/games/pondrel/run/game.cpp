/*
 * Registers the raft game's singleton and its two label types with reflection; the drowning prefab
 * is the sole listed field.
 */
#include "games/pondrel/run/game.h"

namespace octolane {

REFLECT(PDL_Game, engine::Component) { FIELDS(drowningRaftPiecePrefab); }
REFLECT(PDL_CrewMemberPlusOnes, engine::Component) {}
REFLECT(PDL_RaftPlusOnes, engine::Component) {}

} // namespace octolane
