#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/physics/physic_material.h"
#include "engine/render/resources/material.h"
#include "engine/scene/component.h"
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

enum class ColorSwitchColor : int32_t { Yellow = 0, Green = 1, Red = 2 };

/// A zone of one colour on the road, kept for levels laid out with colour switches.
class VNK_ColorSwitchZone : public engine::Component {
public:
    ColorSwitchColor color = ColorSwitchColor::Yellow;
};

/// The trigger volume of a colour-switch zone.
class VNK_ColorSwitchZoneTrigger : public engine::Component {
public:
    engine::Ref<VNK_ColorSwitchZone> colorSwitchZone;
};

} // namespace octolane
