/*
 * Registers the mine train's level flow through the classic flow's description.
 */
#include "games/sabrik/level_flow.h"

namespace octolane {

REFLECT(SBK_LevelFlow, engine::Component) { DescribeClassicLevelFlow(type); }

} // namespace octolane
