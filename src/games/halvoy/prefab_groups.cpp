/*
 * Registers the road tile marker and the four group tags, none of which lists fields.
 */
#include "games/halvoy/prefab_groups.h"

namespace octolane {

REFLECT(HVY_RoadTile, engine::Component) {}
REFLECT(HVY_PrefabGroup_RoadTile, PrefabGroup) {}
REFLECT(HVY_PrefabGroup_Smackables, PrefabGroup) {}
REFLECT(HVY_PrefabGroup_Static, PrefabGroup) {}
REFLECT(HVY_PrefabGroup_TerrainTile, PrefabGroup) {}

} // namespace octolane
