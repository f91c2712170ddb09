/*
 * Checks the helpers that find the main camera, turn screen points into world points, carry a
 * point from one camera to another and set culling distances per layer. Cameras from MakeCamera
 * stand at z -10 and look along +z here, which lets the expected positions be worked out by hand.
 * What is logged is part of the result: Warnings counts the whole log, so its numbers add up over
 * the calls of a test.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "graphics/cameras/camera_extensions.h"
#include "graphics/cameras/camera_util.h"
#include "graphics/cameras/main_camera.h"
#include "graphics/cameras/set_camera_culling_layers.h"

namespace octolane {
namespace {

using engine::Camera;
using engine::Vector3;

class CameraHelpers : public engine::testing::RenderTest {
protected:
    size_t Warnings() const { return log.Lines(engine::LogLevel::Warning).size(); }

    // Writes a field through its reflected name. ASSERT_TRUE needs the void return type and leaves
    // only this function, so after a failed write the calling test still goes on.
    template <class V>
    static void SetField(SetCameraCullingLayers& culling, std::string_view name, const V& value) {
        ASSERT_TRUE(engine::TypeOf<SetCameraCullingLayers>().FindField(name)->Set(&culling, value)) << name;
    }
};

TEST_F(CameraHelpers, TheMarkedCameraWinsWithoutAWord) {
    MakeCamera({0, 0, -10}, Vector3::Zero()); // the engine's main camera
    engine::SceneObject& marked = engine::SceneObject::Create("Marked");
    Camera& camera = marked.AddComponent<Camera>();
    // The marker is what sets this camera above the one made first, and the empty log shows that
    // the fallback was not used.
    marked.AddComponent<MainCamera>();
    EXPECT_EQ(CameraUtil::GetMainCamera(nullptr), &camera);
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(CameraHelpers, TheEngineCameraIsTheFallbackAndNothingIsTheEnd) {
    Camera& engineMain = MakeCamera({0, 0, -10}, Vector3::Zero());
    EXPECT_EQ(CameraUtil::GetMainCamera(nullptr), &engineMain);
    EXPECT_EQ(Warnings(), 1u);
    // The count runs on from 1: with its only camera inactive, the second call adds two warnings
    // where a working fallback cost one.
    engineMain.Object().SetActive(false);
    EXPECT_EQ(CameraUtil::GetMainCamera(nullptr), nullptr);
    EXPECT_EQ(Warnings(), 3u);
    EXPECT_TRUE(log.Contains("Unable to get the main camera"));
}

TEST_F(CameraHelpers, TheMarkerFindsItsCameraAgainAfterItIsDestroyed) {
    engine::SceneObject& marked = engine::SceneObject::Create("Marked");
    // The camera is gone before the marker is added, so the first answer is null. That null must
    // not be remembered, or the camera added later would never be found.
    engine::DestroyImmediate(marked.AddComponent<Camera>());
    MainCamera& marker = marked.AddComponent<MainCamera>();
    EXPECT_EQ(marker.GetCamera(), nullptr);
    Camera& second = marked.AddComponent<Camera>();
    EXPECT_EQ(marker.GetCamera(), &second);
}

TEST_F(CameraHelpers, OrthographicBoundsHaveNoDepth) {
    Camera& camera = MakeCamera({1, 2, -10}, {1, 2, 0});
    camera.SetOrthographic(true);
    // The screen size cancels out: Width * (Height * 0.5 / Width) / Height = 0.5.
    camera.SetRect({0, 0, Height * 0.5f / Width, 1}); // aspect 0.5
    ASSERT_NEAR(camera.Aspect(), 0.5f, 1e-4f);
    engine::Bounds bounds = CameraExtensions::GetOrthographicBounds(camera);
    EXPECT_EQ(bounds.center, Vector3(1, 2, -10));
    // Extents are half sizes, hence the doubling. The view is 10 high and so 10 * 0.5 = 5 wide,
    // and the centre is the camera's own position.
    EXPECT_EQ(bounds.extents * 2, Vector3(5, 10, 0));
    // A perspective camera is answered with empty bounds and a log line.
    camera.SetOrthographic(false);
    EXPECT_EQ(CameraExtensions::GetOrthographicBounds(camera).extents, Vector3::Zero());
    EXPECT_TRUE(log.Contains("The camera Camera is not orthographic"));
}

TEST_F(CameraHelpers, APixelMeetsThePlaneInFrontOrBehind) {
    Camera& camera = MakeCamera({0, 0, -10}, Vector3::Zero());
    // The pixel is right of the centre. The plane at 0 lies 10 ahead of the camera and the one at
    // -20 lies 10 behind it; the ray's line crosses over at the camera, so x is positive on the
    // first and negative on the second.
    Vector3 pixel{Width * 0.75f, Height * 0.5f, 0};
    Vector3 ahead = CameraExtensions::ScreenToWorldPointOnXYPlane(camera, pixel, 0);
    EXPECT_NEAR(ahead.z, 0, 1e-4f);
    EXPECT_GT(ahead.x, 0);
    EXPECT_NEAR(camera.WorldToScreenPoint(ahead).x, pixel.x, 1e-2f);
    Vector3 behind = CameraExtensions::ScreenToWorldPointOnXYPlane(camera, pixel, -20);
    EXPECT_NEAR(behind.z, -20, 1e-4f);
    EXPECT_LT(behind.x, 0) << "on the ray's backward extension";
}

TEST_F(CameraHelpers, ThePointerMeetsTheGivenPlaneOrTheOrthographicCamerasOwn) {
    Camera& camera = MakeCamera({0, 0, -10}, Vector3::Zero());
    const engine::Vector2 pixel{Width * 0.75f, Height * 0.25f};
    PointerDown(pixel);
    // The step lets the input take in the pointer before the helper reads its position.
    Step();
    const Vector3 screen{pixel.x, pixel.y, 0};
    Vector3 onPlane = CameraExtensions::ScreenMousePositionToWorldPosition(camera, nullptr, 5);
    EXPECT_EQ(onPlane, CameraExtensions::ScreenToWorldPointOnXYPlane(camera, screen, 5));
    EXPECT_NEAR(onPlane.z, 5, 1e-4f);
    camera.SetOrthographic(true);
    EXPECT_EQ(CameraExtensions::ScreenMousePositionToWorldPosition(camera, nullptr, 5),
              camera.ScreenToWorldPoint(screen))
        << "an orthographic camera answers on its own plane";
    PointerUp(pixel);
}

TEST_F(CameraHelpers, APointBehindTheOtherCameraIsMirroredThroughItsAxis) {
    Camera& world = MakeCamera({0, 0, -10}, Vector3::Zero());
    Camera& ui = MakeCamera({100, 0, -10}, {100, 0, 0});
    // The point is 5 in front of the world camera, one to the right and one up. The same offset
    // from the ui camera at x 100 gives (101, 1, -5).
    Vector3 inFront = CameraExtensions::WorldPositionFromOtherCameraWorldPosition(ui, world, {1, 1, -5});
    EXPECT_EQ(inFront, Vector3(101, 1, -5)) << "same viewport place and depth";
    // At z -13 the point is 3 behind the world camera, a depth of -3. Flipped, the depth is 3, so
    // the result lies in front of the ui camera.
    Vector3 behind = CameraExtensions::WorldPositionFromOtherCameraWorldPosition(ui, world, {1, 1, -13});
    Vector3 viewport = world.WorldToViewportPoint({1, 1, -13});
    EXPECT_EQ(ui.WorldToViewportPoint(behind), -viewport) << "x, y and depth all flipped";
}

TEST_F(CameraHelpers, CullingLayersApplyOnlyWhenActiveAndClearAllOtherwise) {
    Camera& camera = MakeCamera({0, 0, -10}, Vector3::Zero());
    std::vector<float> distances(32, 0.0f);
    distances[9] = 12;
    camera.SetLayerCullDistances(distances);
    // The object is switched off while the component is added and filled in, so that it wakes with
    // its fields already set. isActive keeps its default, and the 40 must not replace the camera's
    // 12.
    camera.Object().SetActive(false);
    auto& culling = camera.Object().AddComponent<SetCameraCullingLayers>();
    distances[9] = 40;
    SetField(culling, "layerCullDistances", distances);
    SetField(culling, "isLayerCullSpherical", true);
    camera.Object().SetActive(true);
    EXPECT_EQ(camera.LayerCullDistances()[9], 12.0f) << "an inactive component leaves the camera alone as it wakes";

    SetField(culling, "isActive", true);
    culling.Apply();
    EXPECT_EQ(camera.LayerCullDistances()[9], 40.0f);
    EXPECT_TRUE(camera.LayerCullSpherical());

    // Waking while inactive changed nothing, but Apply while inactive clears: the distances go to
    // zero and not back to the 12 from before.
    SetField(culling, "isActive", false);
    culling.Apply();
    EXPECT_EQ(camera.LayerCullDistances(), (std::array<float, 32>{}));
    EXPECT_FALSE(camera.LayerCullSpherical());
}

} // namespace
} // namespace octolane
