#pragma once

#include "engine/scene/component.h"
#include "tracks/building/prefab_group.h"

namespace octolane {

/// Marks a piece of the yard's road.
class HVY_RoadTile : public engine::Component {};

/// Tag the groups of a yard's objects: road, things that can be knocked over, fixed props and ground.
class HVY_PrefabGroup_RoadTile : public PrefabGroup {};
class HVY_PrefabGroup_Smackables : public PrefabGroup {};
class HVY_PrefabGroup_Static : public PrefabGroup {};
class HVY_PrefabGroup_TerrainTile : public PrefabGroup {};

} // namespace octolane
