/*
 * Registers the raft game's level flow, whose description comes from the classic flow's helper.
 */
#include "games/pondrel/run/level_flow.h"

namespace octolane {

REFLECT(PDL_LevelFlow, engine::Component) { DescribeClassicLevelFlow(type); }

} // namespace octolane
