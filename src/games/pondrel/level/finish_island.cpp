/*
 * Registers the island's spots, its ground collider and the landing trigger's marker for
 * reflection.
 */
#include "games/pondrel/level/finish_island.h"

namespace octolane {

REFLECT(PDL_FinishIsland, engine::Component) { FIELDS(captainSpot, crewSpots, raftsSpots, collider); }
REFLECT(PDL_FinishIslandTrigger, engine::Component) {}

} // namespace octolane
