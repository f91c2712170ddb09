/*
 * Registers the three group markers for reflection, with no fields of their own.
 */
#include "games/mirlow/city/prefab_groups.h"

namespace octolane {

REFLECT(MRW_PrefabGroupBuildings, PrefabGroup) {}
REFLECT(MRW_PrefabGroupSmackableProps, PrefabGroup) {}
REFLECT(MRW_PrefabGroupStaticProps, PrefabGroup) {}

} // namespace octolane
