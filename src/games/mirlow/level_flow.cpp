/*
 * Registers the level flow for reflection with the description that classic levels share.
 */
#include "games/mirlow/level_flow.h"

namespace octolane {

REFLECT(MRW_LevelFlow, engine::Component) { DescribeClassicLevelFlow(type); }

} // namespace octolane
