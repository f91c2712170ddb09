#pragma once

#include "tracks/building/prefab_group.h"

namespace octolane {

/// Marks a group of the city's buildings.
class MRW_PrefabGroupBuildings : public PrefabGroup {};

/// Marks a group of the city's props that the taxi can knock over.
class MRW_PrefabGroupSmackableProps : public PrefabGroup {};

/// Marks a group of the city's props that stay where they stand.
class MRW_PrefabGroupStaticProps : public PrefabGroup {};

} // namespace octolane
