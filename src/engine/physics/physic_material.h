#pragma once

#include <string_view>

#include "engine/content/asset.h"

namespace engine {

/// How the values of two touching colliders' materials are combined. When the two ask for different modes, the
/// later one of this list wins.
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

/// The surface of a collider: how much it grips and how much it bounces.
class PhysicMaterial : public Asset {
public:
    /// A new material made by code, kept by the asset pool.
    static PhysicMaterial& Create(std::string_view name = "PhysicMaterial");

    float dynamicFriction = 0.6f; ///< Friction while sliding, 0 and up.
    float staticFriction = 0.6f;  ///< Friction at rest, 0 and up.
    float bounciness = 0.0f;      ///< Share of the speed kept on impact, 0 to 1.
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    /// Combines two values as the two modes ask.
    static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);
};

} // namespace engine
