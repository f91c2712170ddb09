#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/resources/mesh.h"
#include "engine/scene/component.h"
#include "engine/tweening/tween_handle.h"
#include "graphics/meshes/quad_alignment.h"

namespace octolane {

/// A flat quad of a size, an alignment and four corner colours, rebuilt before the next render after any change,
/// so that many changes in a frame cost one rebuild.
class Quad : public engine::Component {
public:
    engine::Color TopLeftColor() const { return topLeftColor; }
    void SetTopLeftColor(engine::Color value) { topLeftColor = value, SetDirty(); }
    engine::Color TopRightColor() const { return topRightColor; }
    void SetTopRightColor(engine::Color value) { topRightColor = value, SetDirty(); }
    engine::Color BottomLeftColor() const { return bottomLeftColor; }
    void SetBottomLeftColor(engine::Color value) { bottomLeftColor = value, SetDirty(); }
    engine::Color BottomRightColor() const { return bottomRightColor; }
    void SetBottomRightColor(engine::Color value) { bottomRightColor = value, SetDirty(); }
    /// The top-left colour; writing colours all four corners.
    engine::Color GetColor() const { return topLeftColor; }
    void SetColor(engine::Color value);
    float Width() const { return width; }
    /// Never below 0.
    void SetWidth(float value);
    float Height() const { return height; }
    void SetHeight(float value);
    QuadAlignment Alignment() const { return alignment; }
    void SetAlignment(QuadAlignment value) { alignment = value, SetDirty(); }

    void SetDirty() { meshUpdateNeeded = true; }
    void BuildMesh();
    engine::TweenHandle colorTo(float duration, engine::Color endValue, bool isRelative);
    /// The mesh it built; nullptr before the first build.
    engine::Mesh* BuiltMesh() const { return mesh.Get(); }

    void OnCreated() override;
    void OnWake() override;
    void OnWillRender() override;
    void OnDestroy() override;
    void OnValidate() override;

private:
    REFLECT_FRIEND(Quad);

    engine::Color topLeftColor = engine::Color::Grey();
    engine::Color topRightColor = engine::Color::Grey();
    engine::Color bottomLeftColor = engine::Color::Grey();
    engine::Color bottomRightColor = engine::Color::Grey();
    float width = 1.0f;  ///< Local units.
    float height = 1.0f; ///< Local units.
    QuadAlignment alignment = QuadAlignment::Center;
    bool meshUpdateNeeded = true;
    engine::Ref<engine::Mesh> mesh;
};

} // namespace octolane
