/*
 * Makes the mine train's level flow known to reflection, using the classic flow's description.
 */
#include "games/sabrik/run/level_flow.h"

namespace octolane {

REFLECT(SBK_LevelFlow, engine::Component) { DescribeClassicLevelFlow(type); }

} // namespace octolane
