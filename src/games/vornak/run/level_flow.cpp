/*
 * Registers the nitro level flow, using the description shared by classic flows.
 */
#include "games/vornak/run/level_flow.h"

namespace octolane {

REFLECT(VNK_LevelFlow, engine::Component) { DescribeClassicLevelFlow(type); }

} // namespace octolane
