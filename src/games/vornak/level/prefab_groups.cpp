/*
 * Registers the road-block and prop groups, with the road blocks' two materials.
 */
#include "games/vornak/level/prefab_groups.h"

namespace octolane {

REFLECT(VNK_PrefabGroupRoadBlocks, PrefabGroup) { FIELDS(material, physicMaterial); }
REFLECT(VNK_PrefabGroupSmackableProps, PrefabGroup) {}

} // namespace octolane
