#pragma once

#include <string_view>

#include "engine/content/asset.h"

namespace engine {

/// How the values of two touching colliders' materials are combined. When the two ask for different modes, the
/// later one of this list wins.
enum class MaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

/// The surface of a collider: how much it grips and how much it bounces.
class PhysicMaterial : public Asset {
public:
    /// A new material made by code, kept by the asset pool.
    static PhysicMaterial& Create(std::string_view name = "PhysicMaterial");

    float friction = 0.6f;   ///< How hard it grips, 0 and up: the share of the pressing force that opposes sliding.
    float bounciness = 0.0f; ///< Share of the speed kept on impact, 0 to 1.
    MaterialCombine frictionCombine = MaterialCombine::Average;
    MaterialCombine bounceCombine = MaterialCombine::Average;

    /// Combines two values as the two modes ask.
    static float Combine(float a, MaterialCombine modeA, float b, MaterialCombine modeB);
};

} // namespace engine
