/*
 * Creates pooled physics materials and blends the surface values of two touching colliders.
 */
#include "engine/physics/physic_material.h"

#include <algorithm>
#include <memory>

#include "engine/core/reflection.h"
#include "engine/render/resources/asset_pool.h"

namespace engine {

REFLECT_ENUM(MaterialCombine, Average, Minimum, Multiply, Maximum)
REFLECT(PhysicMaterial, Asset) { FIELDS(friction, bounciness, frictionCombine, bounceCombine); }

PhysicMaterial& PhysicMaterial::Create(std::string_view name) {
    PhysicMaterial& material = AssetPool::Adopt(std::make_unique<PhysicMaterial>());
    material.SetName(name);
    return material;
}

float PhysicMaterial::Combine(float a, MaterialCombine modeA, float b, MaterialCombine modeB) {
    // The higher enum value wins, so the declared order of the modes is their precedence and
    // swapping the sides changes nothing. With 0.4 and 0.6, Multiply gives 0.24 and Average 0.5.
    switch (std::max(modeA, modeB)) {
    case MaterialCombine::Minimum: return std::min(a, b);
    case MaterialCombine::Multiply: return a * b;
    case MaterialCombine::Maximum: return std::max(a, b);
    case MaterialCombine::Average: break;
    }
    return (a + b) * 0.5f;
}

} // namespace engine
