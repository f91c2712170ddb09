/*
 * Renders small scenes through the capture helpers and the blit scaler and reads single pixels
 * back to check them. The tests also look at what is left on the camera afterwards, since a
 * capture borrows its target, clear flags or background and the scaler borrows its viewport.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/render_fixture.h"
#include "engine/render/resources/bitmap.h"
#include "engine/scene/world.h"
#include "graphics/capture/camera_blit_scaler.h"
#include "graphics/capture/camera_capture_util.h"
#include "graphics/capture/texture_utility.h"

namespace octolane {
namespace {

using engine::Color;
using engine::Color32;
using engine::Vector3;

class Capture : public engine::testing::RenderTest {};

TEST_F(Capture, TheScreenCaptureHoldsWhatTheMainCameraSeesAndFreesItsTarget) {
    engine::Camera& camera = MakeCamera({0, 0, -5}, Vector3::Zero(), Color::Blue());
    MakeBox(Vector3::Zero(), Color::Red());
    // The camera starts with a target of its own, so the null found afterwards shows that a screen
    // capture clears the target and does not put the earlier one back.
    engine::RenderTexture& own = engine::RenderTexture::Create(8, 8);
    camera.SetTargetTexture(&own);
    engine::Texture2D& picture = CameraCaptureUtil::CaptureScreen(40, 30);
    EXPECT_EQ(picture.Width(), 40);
    EXPECT_EQ(picture.Height(), 30);
    EXPECT_EQ(camera.TargetTexture(), nullptr);
    EXPECT_EQ(Color32(picture.GetPixel(1, 1)), Color32(0, 0, 255)) << "background at the corner";
    // The corner is plain clear colour and can be compared exactly; the box is shaded, so its
    // colour is only bounded.
    Color middle = picture.GetPixel(20, 15);
    EXPECT_GT(middle.r, 0.3f);
    EXPECT_LT(middle.b, 0.1f) << "the red box in the middle";
}

TEST_F(Capture, WithoutAMainCameraTheCaptureIsBlack) {
    // A failed capture still returns a picture of the requested size, and (3, 1) is the last pixel
    // of 4 by 2.
    engine::Texture2D& picture = CameraCaptureUtil::CaptureScreen(4, 2);
    EXPECT_EQ(picture.Width(), 4);
    EXPECT_EQ(picture.GetPixel(3, 1), Color::Black());
    EXPECT_TRUE(log.Contains("No main camera available"));
}

TEST_F(Capture, ATransparentCaptureOfNothingIsClear) {
    engine::Camera& camera = MakeCamera({0, 0, -5}, Vector3::Zero(), Color::Green());
    // Neither a skybox nor a green background gives clear pixels, so the capture has to change
    // these settings for its render and then restore both.
    camera.SetClearFlags(engine::CameraClearFlags::Skybox);
    engine::Texture2D& picture = CameraCaptureUtil::CaptureTransparent(camera, 8, 8);
    EXPECT_EQ(picture.GetPixel(4, 4), Color(0, 0, 0, 0));
    EXPECT_EQ(camera.ClearFlags(), engine::CameraClearFlags::Skybox) << "restored";
    EXPECT_EQ(camera.BackgroundColor(), Color::Green());
}

TEST_F(Capture, HalfCoverReconstructsStraightAlpha) {
    // The arguments are one pixel seen over black and over white. Grey 0.5 at alpha 0.5 gives 0.5
    // * 0.5 = 0.25 over black and 0.25 + 0.5 = 0.75 over white. Backwards, alpha is 1 - (0.75 -
    // 0.25) = 0.5 and the colour is 0.25 / 0.5 = 0.5.
    EXPECT_EQ(CameraCaptureUtil::GetColor({0.25f, 0.25f, 0.25f, 1}, {0.75f, 0.75f, 0.75f, 1}),
              Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Where nothing was drawn alpha is 0, and the colour must come out as 0 and not as 0 / 0.
    EXPECT_EQ(CameraCaptureUtil::GetColor({0, 0, 0, 1}, {1, 1, 1, 1}), Color(0, 0, 0, 0));
}

TEST_F(Capture, ASolidTextureIsWrittenToPng) {
    engine::Texture2D& red = TextureUtility::Create(4, 2, Color::Red());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(red.GetPixel(x, y), Color::Red());
    std::filesystem::path file = dataFolder / "red.png";
    TextureUtility::SaveToPng(red, file);
    engine::Bitmap back = engine::Bitmap::Load(file);
    EXPECT_EQ(back.At(3, 1), Color32(255, 0, 0));
    // The folder does not exist and is not created by the save. The failure is both logged with
    // the file's name and thrown.
    ExpectError("red.png");
    EXPECT_THROW(TextureUtility::SaveToPng(red, dataFolder / "missing" / "red.png"), std::runtime_error);
}

TEST_F(Capture, TheScalerDrawsSmallAndFillsTheViewport) {
    engine::Camera& camera = MakeCamera({0, 0, -5}, Vector3::Zero(), Color::Blue());
    MakeBox({0, 0, 0}, Color::Red(), {0.5f, 0.5f, 0.5f});
    auto& scaler = camera.Object().AddComponent<CameraBlitScaler>();
    scaler.SetRenderScale(0.5f);
    Step();
    EXPECT_EQ(camera.GetRect(), engine::Rect(0, 0, 1, 1)) << "the viewport is back after the render";
    // A picture left at half size in a corner or in the middle would not cover this point near the
    // far corner.
    EXPECT_EQ(PixelAt(0.95f, 0.95f), Color32(0, 0, 255)) << "the picture covers the whole viewport";
    EXPECT_GT(PixelAt(0.5f, 0.5f).r, 80) << "with the box in the middle";
}

TEST_F(Capture, AScalerDestroyedBeforeItDrewLeavesTheViewportAlone) {
    engine::Camera& camera = MakeCamera({0, 0, -5}, Vector3::Zero());
    camera.SetRect({0.25f, 0.25f, 0.5f, 0.5f});
    auto& scaler = camera.Object().AddComponent<CameraBlitScaler>();
    // No step has run, so no viewport has been changed that would need putting back. Removal must
    // keep this quarter-size rect and not reset it to the full one.
    engine::DestroyImmediate(scaler);
    EXPECT_EQ(camera.GetRect(), engine::Rect(0.25f, 0.25f, 0.5f, 0.5f));
}

} // namespace
} // namespace octolane
