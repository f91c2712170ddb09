#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/resources/texture.h"
#include "engine/render/scene/mesh_filter.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/scene/component.h"
#include "graphics/meshes/quad_alignment.h"

namespace octolane {

/// A textured quad tinted per corner; the texture goes through a property block, so that many quads share one
/// material.
class QuadSprite : public engine::Component {
public:
    void RebuildMesh();
    engine::Mesh* BuiltMesh() const { return mesh.Get(); }

    void OnCreated() override;
    void OnWake() override;
    void OnDestroy() override;

private:
    REFLECT_FRIEND(QuadSprite);

    float width = 1.0f;  ///< Local units.
    float height = 1.0f; ///< Local units.
    QuadAlignment originAlignment = QuadAlignment::Center;
    engine::Color tint = engine::Color::White(); ///< Multiplied into every corner.
    engine::Color topLeft = engine::Color::White();
    engine::Color topRight = engine::Color::White();
    engine::Color bottomLeft = engine::Color::White();
    engine::Color bottomRight = engine::Color::White();
    engine::Ref<engine::Texture> texture;
    engine::Ref<engine::MeshFilter> meshFilter;     ///< Taken when it wakes.
    engine::Ref<engine::MeshRenderer> meshRenderer; ///< Taken when it wakes.
    engine::Ref<engine::Mesh> mesh;
};

} // namespace octolane
