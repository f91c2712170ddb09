/*
 * Registers the parking level flow using the shared classic description.
 */
#include "games/halvoy/level_flow.h"

namespace octolane {

REFLECT(HVY_LevelFlow, engine::Component) { DescribeClassicLevelFlow(type); }

} // namespace octolane
