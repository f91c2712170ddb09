/*
 * Opens a small offscreen window for each test, builds simple scenes in it and reads colours back
 * from the last frame drawn. The helpers only create objects; nothing reaches the frame until the
 * test steps the engine, so pixels are read after a step.
 */
#include "engine/render/render_fixture.h"

#include <algorithm>

#include "engine/render/primitives/primitives.h"
#include "engine/render/scene/render_settings.h"
#include "engine/scene/transform.h"

namespace engine::testing {

void RenderTest::SetUp() {
    EngineTest::SetUp();
    ASSERT_TRUE(Window::Open({.width = Width, .height = Height, .mode = WindowMode::Offscreen}));
    // PixelAt and PixelOf read the last kept frame, so this has to be on before a test draws.
    Screenshot::KeepFrames(true);
    box = &Mesh::Create("Box");
    Primitives::Box(*box);
    // Plain light, so that colours read back predictably: no fog unless a test wants it.
    RenderSettings::Get().fog = false;
}

void RenderTest::TearDown() {
    // The base goes first, while the window is still open, so whatever is released there still
    // finds its GL context.
    EngineTest::TearDown();
    Window::Close();
}

Camera& RenderTest::MakeCamera(Vector3 position, Vector3 target, Color background) {
    SceneObject& object = SceneObject::Create("Camera");
    object.GetTransform().SetPosition(position);
    object.GetTransform().LookAt(target);
    object.SetTag("MainCamera");
    Camera& camera = object.AddComponent<Camera>();
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(background);
    return camera;
}

MeshRenderer& RenderTest::MakeBox(Vector3 position, Color color, Vector3 scale) {
    SceneObject& object = SceneObject::Create("Box");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalScale(scale);
    // The boxes share one mesh but each gets a material of its own. Changing one box's colour
    // leaves the others alone, while changing this mesh changes them all.
    object.AddComponent<MeshFilter>().SetSharedMesh(box);
    auto& renderer = object.AddComponent<MeshRenderer>();
    Material& material = Material::Create("Standard");
    material.SetColor(color);
    renderer.SetSharedMaterial(&material);
    return renderer;
}

Light& RenderTest::MakeSun(Vector3 eulerDegrees, LightShadows shadows) {
    SceneObject& object = SceneObject::Create("Sun");
    object.GetTransform().SetEulerAngles(eulerDegrees);
    Light& sun = object.AddComponent<Light>();
    sun.SetColor(Color::White());
    sun.SetShadows(shadows);
    return sun;
}

Color32 RenderTest::PixelAt(float x, float y) const {
    const Bitmap& frame = Screenshot::LastFrame();
    // The clamp keeps the far edge inside: in a frame 64 wide, x = 1 gives 64 and is brought back
    // to 63.
    int px = std::clamp(static_cast<int>(x * frame.width), 0, frame.width - 1);
    int py = std::clamp(static_cast<int>(y * frame.height), 0, frame.height - 1);
    return frame.At(px, py);
}

Color32 RenderTest::PixelOf(const Camera& camera, Vector3 world) const {
    // Projects with the camera as it is now, so the camera must not have moved since the frame was
    // drawn. A point outside the view is clamped and reads the nearest edge pixel.
    Vector3 screen = camera.WorldToScreenPoint(world);
    const Bitmap& frame = Screenshot::LastFrame();
    return frame.At(std::clamp(static_cast<int>(screen.x), 0, frame.width - 1),
                    std::clamp(static_cast<int>(screen.y), 0, frame.height - 1));
}

// A plain mean without weights for the eye, and without alpha: pure green gives 255 / 3 = 85.
float Brightness(Color32 pixel) { return (pixel.r + pixel.g + pixel.b) / 3.0f; }

} // namespace engine::testing
