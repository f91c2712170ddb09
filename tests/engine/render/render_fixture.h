#pragma once

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/pipeline/screenshot.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/light.h"
#include "engine/render/scene/mesh_filter.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine::testing {

/// A run with a real GL context and no display, small enough to draw fast, that keeps every frame it draws.
class RenderTest : public EngineTest {
protected:
    static constexpr int Width = 64;
    static constexpr int Height = 96;

    void SetUp() override;
    void TearDown() override;

    /// A camera at the position looking at the target, clearing to a solid colour.
    Camera& MakeCamera(Vector3 position, Vector3 target, Color background = Color::Black());
    /// A lit box of the colour.
    MeshRenderer& MakeBox(Vector3 position, Color color, Vector3 scale = Vector3::One());
    Light& MakeSun(Vector3 eulerDegrees, LightShadows shadows = LightShadows::Soft);
    /// The last frame's pixel at a point given in 0..1 of the screen, origin bottom left.
    Color32 PixelAt(float x, float y) const;
    /// Where a world point lands in the last frame, as a pixel.
    Color32 PixelOf(const Camera& camera, Vector3 world) const;

    Mesh* box = nullptr;
};

/// Brightness of a pixel, 0..255.
float Brightness(Color32 pixel);

} // namespace engine::testing
