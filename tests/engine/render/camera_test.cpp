/*
 * Tests the camera's mapping between screen and world, overlays drawn in pixels, and culling
 * distances set by layer. The mapping is checked by arithmetic alone and needs no frame. The other
 * two tests change a setting, step a frame and then read pixels or the count of visible items, so
 * a step has to follow each change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/pipeline/graphics.h"
#include "engine/render/primitives/primitives.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/transform.h"

namespace engine::testing {
namespace {

class CameraView : public RenderTest {};

TEST_F(CameraView, ScreenAndWorldPointsMapBothWaysInPerspectiveAndOrthographic) {
    Camera& camera = MakeCamera({1, 2, -5}, {1, 2, 0});
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        camera.SetOrthographic(orthographic);
        Vector3 middle = camera.WorldToScreenPoint({1, 2, 0});
        // The depth of a screen point is the distance along the view in world units: from z = -5
        // to 0 is 5.
        EXPECT_EQ(middle, Vector3(Width / 2.0f, Height / 2.0f, 5));
        Vector3 right = camera.WorldToScreenPoint({2, 2, 0});
        EXPECT_GT(right.x, middle.x) << "x is to the right on screen";
        EXPECT_GT(camera.WorldToScreenPoint({1, 3, 0}).y, middle.y) << "and y up, origin bottom left";
        // Two points off the middle at different depths, so that a mix-up of the axes or a lost
        // depth would show.
        for (Vector3 screen : {Vector3{3, 90, 7}, Vector3{60, 5, 2.5f}}) {
            Vector3 world = camera.ScreenToWorldPoint(screen);
            Vector3 back = camera.WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, screen.x, 1e-3f);
            EXPECT_NEAR(back.y, screen.y, 1e-3f);
            EXPECT_NEAR(back.z, screen.z, 1e-3f);
            Ray ray = camera.ScreenPointToRay(screen);
            Vector3 alongRay = world - ray.origin;
            // The cross product of two parallel vectors is zero, so this holds wherever along its
            // line the ray begins.
            EXPECT_NEAR(Vector3::Cross(alongRay, ray.direction).Magnitude(), 0, 1e-3f) << "the ray passes the point";
        }
    }
}

TEST_F(CameraView, AnOverlayDrawsInScreenPixelsOverTheLevelWithNoDepthTest) {
    MakeCamera({0, 0, -2}, Vector3::Zero(), Color::Black());
    MakeBox(Vector3::Zero(), Color::Red(), {3, 3, 1}); // fills the view, close to the camera
    Mesh& quad = Mesh::Create("Quad");
    const Vector3 corners[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    quad.SetVertices(corners);
    quad.SetTriangles(indices);
    Material& white = Material::Create("Sprites/Default");
    // The bottom left quarter of the screen, in pixels.
    Matrix4x4 pose = Matrix4x4::Scale({Width / 2.0f, Height / 2.0f, 1});
    // The callback holds the quad, the pose and the material by reference, so the overlay has to
    // be removed before these go out of scope.
    int overlay = Graphics::AddOverlay(0, [&] { Graphics::DrawMeshNow(quad, pose, white); });
    Step();
    EXPECT_EQ(PixelAt(0.25f, 0.25f), Color32(255, 255, 255));
    // Outside the overlay's quarter the red box still shows, so the overlay neither cleared nor
    // covered the rest.
    EXPECT_GT(PixelAt(0.75f, 0.75f).r, 50);
    EXPECT_LT(PixelAt(0.75f, 0.75f).g, 20);
    Graphics::RemoveOverlay(overlay);
    Step();
    EXPECT_NE(PixelAt(0.25f, 0.25f), Color32(255, 255, 255));
}

TEST_F(CameraView, PerLayerDistancesLeaveFarThingsOfThatLayerUndrawn) {
    constexpr int SceneryLayer = 9;
    Camera& camera = MakeCamera({0, 0, -10}, Vector3::Zero());
    // The side box is 12 across and 6 ahead, about 63 degrees off the view axis, and a narrow view
    // would cull it before any distance counted.
    camera.SetFieldOfView(150);
    MakeBox({0, 0, 0}, Color::White()).Object().SetLayer(SceneryLayer);   // 10 ahead
    MakeBox({-3, 0, 30}, Color::White()).Object().SetLayer(SceneryLayer); // 40 ahead
    MakeBox({3, 0, 30}, Color::White());                                  // 40 ahead, on layer 0
    MakeBox({12, 0, -4}, Color::White()).Object().SetLayer(SceneryLayer); // 6 ahead, 13.4 away
    Step();
    ASSERT_EQ(Graphics::Stats().visibleItems, 4);

    // The index is the layer. A zero sets no limit, as the far box on layer 0 shows by staying
    // visible.
    std::vector<float> distances(SceneryLayer + 1, 0.0f);
    // Lies between the near box at 10 and the far one at 40, and also between the side box's 6
    // along the view and its 13.4 in a straight line.
    distances[SceneryLayer] = 12;
    camera.SetLayerCullDistances(distances);
    Step();
    EXPECT_EQ(Graphics::Stats().visibleItems, 3) << "only the far box of the layer goes, measured along the view";
    // Now the straight distance counts: the square root of 12 * 12 + 6 * 6 is about 13.4, past the
    // limit of 12, while the box straight ahead stays at 10.
    camera.SetLayerCullSpherical(true);
    Step();
    EXPECT_EQ(Graphics::Stats().visibleItems, 2) << "the side box is too far in a straight line";
    camera.SetLayerCullDistances({});
    Step();
    EXPECT_EQ(Graphics::Stats().visibleItems, 4) << "a shorter list clears the layers past its end";
}

} // namespace
} // namespace engine::testing
