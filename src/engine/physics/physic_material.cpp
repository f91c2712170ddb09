#include "engine/physics/physic_material.h"

#include <algorithm>
#include <memory>

#include "engine/core/reflection.h"
#include "engine/render/resources/asset_pool.h"

namespace engine {

REFLECT_ENUM(PhysicMaterialCombine, Average, Minimum, Multiply, Maximum)
REFLECT(PhysicMaterial, Asset) { FIELDS(dynamicFriction, staticFriction, bounciness, frictionCombine, bounceCombine); }

PhysicMaterial& PhysicMaterial::Create(std::string_view name) {
    PhysicMaterial& material = AssetPool::Adopt(std::make_unique<PhysicMaterial>());
    material.SetName(name);
    return material;
}

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
    switch (std::max(modeA, modeB)) {
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
    case PhysicMaterialCombine::Average: break;
    }
    return (a + b) * 0.5f;
}

} // namespace engine
