#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/resources/material_properties.h"
#include "engine/render/scene/renderer.h"
#include "engine/scene/component.h"

namespace octolane {

/// Gives one renderer its own main and emission colours through a property block, so that it shares its material.
class VoxelMaterialColor : public engine::Component {
public:
    engine::Color GetColor() const { return color; }
    void SetColor(engine::Color value) { color = value; }
    engine::Color Emission() const { return emission; }
    void SetEmission(engine::Color value) { emission = value; }

    /// Call again after changing the colours.
    void UpdateMaterialPropertyBlock();
    void Reawake() { OnWake(); }

    void OnWake() override;

private:
    REFLECT_FRIEND(VoxelMaterialColor);

    engine::Color color = engine::Color::Grey();
    engine::Color emission = engine::Color::Black();
    engine::Ref<engine::Renderer> renderer; ///< Found when it wakes.
    engine::MaterialPropertyBlock propertyBlock;
};

} // namespace octolane
