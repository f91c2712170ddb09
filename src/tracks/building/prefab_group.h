#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/physics/physic_material.h"
#include "engine/render/resources/material.h"
#include "engine/scene/component.h"
#include "foundation/text/string_filter.h"

namespace octolane {

/// An empty marker from which games derive the classes that tag groups of level objects.
class PrefabGroup : public engine::Component {};

/// The collider a group of static geometry is given.
enum class DefaultCollider : int32_t { None = 0, Box = 1, Sphere = 2, Mesh = 3 };

/// Settings for a group of static level geometry, kept with the level for the tools that apply them.
class PrefabGroup_Statics : public PrefabGroup {
public:
    std::string nameFilter;
    StringFilter nameStringFilter;
    DefaultCollider defaultCollider = DefaultCollider::None;
    bool isStaticGeometry = false;
    engine::Ref<engine::PhysicMaterial> physicMaterial;
    engine::Ref<engine::Material> material;
    bool castShadows = true;
    bool receiveShadows = true;
};

} // namespace octolane
