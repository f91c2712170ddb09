#pragma once

#include "engine/core/ref.h"
#include "engine/physics/physic_material.h"
#include "engine/render/resources/material.h"
#include "tracks/building/prefab_group.h"

namespace octolane {

/// Tags the road blocks of a level, with the look and the surface that tools give them.
class VNK_PrefabGroupRoadBlocks : public PrefabGroup {
public:
    engine::Ref<engine::Material> material;
    engine::Ref<engine::PhysicMaterial> physicMaterial;
};

/// Tags the props of a level that the car knocks about.
class VNK_PrefabGroupSmackableProps : public PrefabGroup {};

} // namespace octolane
