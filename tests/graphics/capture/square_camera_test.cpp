/*
 * Checks that a render of the output camera first draws the main camera into a portrait texture,
 * and that a view on a canvas can show that texture. SquareCameraRenderer sits on the output
 * camera's object and works through the SquareCameraRenderingManager it refers to, which owns the
 * portrait's size and the views. Both are wired by reflected field names while their object is
 * inactive; activating it and stepping then produces the pictures that the tests read.
 */
#include <gtest/gtest.h>

#include "engine/core/reflection.h"
#include "engine/render/render_fixture.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/widgets/image.h"
#include "graphics/capture/square_camera_rendering.h"

namespace octolane {
namespace {

using engine::Color;
using engine::Vector3;

class SquareCamera : public engine::testing::RenderTest {};

TEST_F(SquareCamera, EachOutputRenderFirstDrawsTheMainCameraIntoThePortrait) {
    engine::Camera& main = MakeCamera({0, 0, -5}, Vector3::Zero(), Color::Blue());
    MakeBox(Vector3::Zero(), Color::Red(), {0.5f, 0.5f, 0.5f});
    engine::SceneObject& output = engine::SceneObject::Create("Output");
    // Kept inactive until the wiring is done, so that the components do not wake with empty
    // references or without a portrait size.
    output.SetActive(false);
    auto& outputCamera = output.AddComponent<engine::Camera>();
    outputCamera.SetDepth(5);
    auto& manager = output.AddComponent<SquareCameraRenderingManager>();
    const engine::TypeInfo& type = engine::TypeOf<SquareCameraRenderingManager>();
    type.FindField("mainCameraRenderingWidth")->Set(&manager, 18);
    type.FindField("mainCameraRenderingHeight")->Set(&manager, 32);
    // Only the output camera is handed over. The main camera is in no field set here, so the
    // manager has to find it by itself.
    type.FindField("outputCamera")->Set(&manager, engine::Ref<engine::Camera>(outputCamera));
    auto& renderer = output.AddComponent<SquareCameraRenderer>();
    engine::TypeOf<SquareCameraRenderer>()
        .FindField("renderingManager")
        ->Set(&renderer, engine::Ref<SquareCameraRenderingManager>(manager));
    output.SetActive(true);
    Step();

    engine::RenderTexture* portrait = manager.MainCameraRenderTexture();
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->Width(), 18);
    EXPECT_EQ(main.TargetTexture(), nullptr) << "the main camera goes back to the screen";
    // ReadPixels copies from the active render texture, so the portrait must be active before the
    // read. It is reset afterwards so that later work does not go on using the portrait.
    engine::RenderTexture::SetActive(portrait);
    engine::Texture2D& picture = engine::Texture2D::Create(18, 32);
    picture.ReadPixels({0, 0, 18, 32}, 0, 0);
    engine::RenderTexture::SetActive(nullptr);
    EXPECT_EQ(engine::Color32(picture.GetPixel(1, 1)), engine::Color32(0, 0, 255));
    // (9, 16) is the centre of 18 by 32. The box is shaded, so its red only has a lower bound.
    EXPECT_GT(picture.GetPixel(9, 16).r, 0.3f) << "the box in the middle of the portrait";
}

TEST_F(SquareCamera, TheViewsShowThePortraitThroughCopiesOfTheirMaterials) {
    MakeCamera({0, 0, -5}, Vector3::Zero(), Color::Blue());
    engine::SceneObject& canvas = engine::SceneObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& front = engine::SceneObject::Create("Front", &canvas.GetTransform());
    auto& frame = front.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the view over the whole canvas, so a
    // pixel near the screen's corner shows the portrait too.
    frame.SetAnchors({0, 0}, {1, 1});
    frame.SetSizeDelta({0, 0});
    auto& view = front.AddComponent<engine::Image>();
    engine::Material& dim = engine::Material::Create("Sprites/Default", "Dim View");
    dim.SetColor({0.5f, 0.5f, 0.5f, 1});

    engine::SceneObject& output = engine::SceneObject::Create("Output");
    output.SetActive(false);
    auto& manager = output.AddComponent<SquareCameraRenderingManager>();
    const engine::TypeInfo& type = engine::TypeOf<SquareCameraRenderingManager>();
    type.FindField("mainCameraRenderingWidth")->Set(&manager, 18);
    type.FindField("mainCameraRenderingHeight")->Set(&manager, 32);
    type.FindField("frontView")->Set(&manager, engine::Ref<engine::Image>(view));
    type.FindField("frontViewMaterial")->Set(&manager, engine::Ref<engine::Material>(dim));
    auto& renderer = output.AddComponent<SquareCameraRenderer>();
    // The camera may come after the renderer because the object is still inactive. The manager's
    // outputCamera field is left unset in this test.
    output.AddComponent<engine::Camera>().SetDepth(5);
    engine::TypeOf<SquareCameraRenderer>()
        .FindField("renderingManager")
        ->Set(&renderer, engine::Ref<SquareCameraRenderingManager>(manager));
    output.SetActive(true);
    Step(2);

    ASSERT_NE(view.GetMaterial(), nullptr);
    // The portrait is put on the copy as its main texture. Writing it to the shared material would
    // change whatever else uses that material.
    EXPECT_NE(view.GetMaterial(), &dim) << "a copy, so that the template stays as it was";
    EXPECT_EQ(view.GetMaterial()->MainTexture(), manager.MainCameraRenderTexture());
    // The scene has no box, so the portrait is pure blue: 255 * 0.5 = 127.5, which rounds to 128,
    // and no red.
    engine::Color32 shown = PixelAt(0.1f, 0.1f);
    EXPECT_NEAR(shown.b, 128, 3) << "the portrait's blue, halved by the view's material";
    EXPECT_EQ(shown.r, 0);
}

} // namespace
} // namespace octolane
