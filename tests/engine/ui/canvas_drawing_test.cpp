/*
 * Draws canvases, then checks the result either as pixels or as geometry. Tests on the plain
 * fixture build elements and read the meshes or draw batches made from them, while those on the
 * rendering fixture open an offscreen window, step the engine and read the last kept frame. A test
 * first makes its canvas, since elements are placed on it, and steps or asks for batches only
 * after its changes are in. Expected values follow from the element's anchor, offset and size, so
 * moving an element means moving the sample points that go with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/screenshot.h"
#include "engine/render/primitives/primitives.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/sprite.h"
#include "engine/render/resources/texture.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/mesh_filter.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/window/window.h"
#include "engine/ui/drawing/canvas_draw_list.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/mesh_effect.h"
#include "engine/ui/widgets/screen_text.h"

namespace engine {
namespace {

constexpr Color Sky{0.33f, 0.62f, 0.75f, 1};
constexpr Color Coral{0.98f, 0.45f, 0.38f, 1};

class CanvasDrawing : public testing::UITest {
protected:
    // Makes an element and puts centred text on it. Settings other than size and alignment stay at
    // their defaults. The returned reference lets a test change the text further, such as its
    // colour; a null parent is handed on to Element as it is.
    ScreenText& Label(std::string_view name, std::string_view text, float size, Vector2 anchor, Vector2 position,
                      Vector2 box, RectTransform* parent = nullptr) {
        RectTransform& rect = Element(name, anchor, position, box, parent);
        ScreenText& label = rect.Object().AddComponent<ScreenText>();
        TextSettings settings;
        settings.fontSize = size;
        settings.alignment = TextAnchor::MiddleCenter;
        label.SetSettings(settings);
        label.SetText(text);
        return label;
    }

    /// The start overlay of a game: a title, the line on the control, the currency and a pill button.
    void MakeStartScreen() {
        // The same size as the window the rendering fixture opens. The rectangles in
        // ExpectStartScreen are worked out from this size and the anchors below, so they have to
        // change together.
        MakeCanvas({540, 960});
        Label("Title", "MIRLOW", 96, {0.5f, 0.75f}, {0, 0}, {520, 140});
        Label("Hint", "Hold to drive, drag to steer", 34, {0.5f, 0.6f}, {0, 0}, {520, 60});
        Label("Coins", "1 250", 40, {1, 1}, {-90, -50}, {160, 60});
        RectTransform& play = Element("Play", {0.5f, 0.25f}, {0, 0}, {320, 110});
        Image& pill = play.Object().AddComponent<Image>();
        pill.SetColor(Coral);
        // Half the height of 110, which turns both ends into half circles and leaves the corners
        // of the rectangle empty.
        pill.cornerRadius = 55;
        play.Object().AddComponent<Button>();
        // A child of the button with the button's own size, so the centred word sits in the middle
        // of the pill.
        Label("Label", "PLAY", 56, {0.5f, 0.5f}, {0, 0}, {320, 110}, &play);
    }

    /// Checks the start screen by meaning, reading pixels (row 0 at the bottom) through `pixel`.
    template <class F>
    void ExpectStartScreen(F pixel) {
        // The areas below are in canvas units and CountNear turns them into pixels with this
        // factor. The button is centred at (270, 240), a quarter of the way up, and so spans x 110
        // to 430 and y 185 to 295. The first area holds 600 pixels at scale 1, but its lower left
        // tip lies about 57 units from the centre of the rounded end at (165, 240), just past the
        // radius of 55, hence a limit of 500.
        float scale = canvas->ScaleFactor();
        // The button's middle, between its letters, and its rounded corner, which shows the sky.
        EXPECT_GT(CountNear(pixel, Rect(120, 205, 20, 30), scale, Coral), 500);
        // The 6 x 6 area at the button's lower left corner has 36 pixels at scale 1. None may be
        // coral and more than 30 must be sky, so a square corner fails both checks.
        EXPECT_EQ(CountNear(pixel, Rect(110, 185, 6, 6), scale, Coral), 0);
        EXPECT_GT(CountNear(pixel, Rect(110, 185, 6, 6), scale, Sky), 30);
        // White type on the button and in the title, with darker pixels around it that are neither sky nor white.
        EXPECT_GT(CountNear(pixel, Rect(190, 210, 160, 60), scale, Color::White()), 300);
        EXPECT_GT(CountNear(pixel, Rect(20, 650, 500, 140), scale, Color::White()), 3000);
        // Looks for sky darkened to 0.6. Plain sky is not counted even with the wider tolerance,
        // because its nearest channel, red, is still 0.33 - 0.198 = 0.132 away.
        EXPECT_GT(CountNear(pixel, Rect(20, 650, 500, 140), scale, Sky * 0.6f, 0.12f), 300);
        // Nothing of the title spills outside its box.
        EXPECT_EQ(CountNear(pixel, Rect(0, 800, 540, 100), scale, Color::White()), 0);
    }

    /// Pixels inside a rectangle of canvas units that are close to a colour.
    template <class F>
    static int CountNear(F pixel, Rect area, float scale, Color color, float tolerance = 0.08f) {
        // The upper edges are left out: at scale 1 an area 6 wide from x 110 visits 110 to 115.
        // Edges are cut down to whole pixels, and there is no clamping, so the area must lie
        // inside the frame.
        int count = 0;
        for (int y = static_cast<int>(area.y * scale); y < static_cast<int>(area.YMax() * scale); ++y)
            for (int x = static_cast<int>(area.x * scale); x < static_cast<int>(area.XMax() * scale); ++x) {
                // Compared as fractions of one, where the default tolerance of 0.08 is about 20
                // steps out of 255. Each channel must pass by itself, and alpha is ignored.
                Color c = pixel(x, y).ToColor();
                if (std::abs(c.r - color.r) < tolerance && std::abs(c.g - color.g) < tolerance &&
                    std::abs(c.b - color.b) < tolerance)
                    ++count;
            }
        return count;
    }
};

/// Draws real frames on a window with no display.
class CanvasRendering : public CanvasDrawing {
protected:
    void SetUp() override {
        CanvasDrawing::SetUp();
        // A failed assertion here makes the test framework skip the test body, so no test draws
        // without a window.
        ASSERT_TRUE(Window::Open({.width = 540, .height = 960, .mode = WindowMode::Offscreen}));
        // The tests read their pixels back through LastFrame, so this is set before any of them
        // steps.
        Screenshot::KeepFrames(true);
    }
    void TearDown() override {
        // The base fixture cleans up while the window is still open; closing comes last, the
        // reverse of SetUp.
        CanvasDrawing::TearDown();
        Window::Close();
    }
};

TEST_F(CanvasRendering, TheRendererDrawsCanvasesOverTheLevel) {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.SetTag("MainCamera");
    Camera& view = camera.AddComponent<Camera>();
    view.SetClearFlags(CameraClearFlags::SolidColor);
    view.SetBackgroundColor(Sky);
    MakeStartScreen();
    // Requested ahead of the Step that draws the frame.
    Screenshot::SaveNextFrame("/tmp/octolane-ui-start-gl.png");
    Step();
    const Bitmap& frame = Screenshot::LastFrame();
    // Stops the test before the pixel checks if the frame has another width, as they would then
    // read the wrong places.
    ASSERT_EQ(frame.width, 540);
    ExpectStartScreen([&](int x, int y) { return frame.At(x, y); });
}

TEST_F(CanvasRendering, ImagesShowTheirSpriteTinted) {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.AddComponent<Camera>().SetBackgroundColor(Color::Black());
    MakeCanvas({540, 960});
    Texture2D& texture = Texture2D::Create(2, 1);
    texture.SetPixel(0, 0, Color::Red());
    texture.SetPixel(1, 0, Color::White());
    texture.Apply();
    // Spans x 170 to 370, so the two texels meet at x 270. The samples at 200 and 340 are each 30
    // units inside an outer edge and 70 from that seam.
    RectTransform& rect = Element("Flag", {0, 0}, {270, 480}, {200, 100});
    Image& image = rect.Object().AddComponent<Image>();
    image.SetSprite(&Sprite::Create(texture, Rect(0, 0, 2, 1)));
    // The tint multiplies each channel: red (1, 0, 0) stays red, and white (1, 1, 1) becomes (1,
    // 1, 0). Blue near zero on the right therefore proves the tint was applied.
    image.SetColor({1, 1, 0, 1});
    Step();
    const Bitmap& frame = Screenshot::LastFrame();
    float scale = canvas->ScaleFactor();
    // The left half is red; the right half is white tinted yellow.
    Color32 left = frame.At(static_cast<int>(200 * scale), static_cast<int>(480 * scale));
    Color32 right = frame.At(static_cast<int>(340 * scale), static_cast<int>(480 * scale));
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.g, 40);
    EXPECT_GT(right.r, 200);
    EXPECT_GT(right.g, 200);
    EXPECT_LT(right.b, 40);
}

TEST_F(CanvasDrawing, FillsCoverTheirShareOfTheRectangle) {
    MakeCanvas({540, 960});
    // An amount is a share of the sweep, which is not always a share of the area. A 90 degree fill
    // at 0.25 turns 22.5 degrees and covers 200 * 200 * tan(22.5) / 2 = 8284 units, about 0.21 of
    // the square, so it could not be compared with its amount. A full-circle fill at 0.125 turns
    // 45 degrees between a side's middle and a corner and covers exactly 100 * 100 / 2 = 5000,
    // which is 0.125 of 40000.
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
    };
    // Amounts whose sweep cuts the square symmetrically, where the covered share equals the amount.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.3f},  {FillMethod::Vertical, 1, true, 0.6f},
        {FillMethod::Radial90, 0, true, 0.5f},    {FillMethod::Radial180, 3, false, 0.5f},
        {FillMethod::Radial360, 2, true, 0.125f}, {FillMethod::Radial360, 1, false, 0.75f},
    };
    for (const Case& c : cases) {
        RectTransform& rect = Element("Bar", {0, 0}, {150, 150}, {200, 200});
        Image& image = rect.Object().AddComponent<Image>();
        image.type = ImageType::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.SetFillAmount(c.amount);
        // A new mesh for each case, so the area sums only this case's triangles.
        UIMesh mesh;
        image.PopulateMesh(mesh);
        float area = 0;
        // Written as i + 2 < size so that an empty list ends the loop at once; size - 2 would wrap
        // around, being unsigned.
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            Vector3 a = mesh.vertices[static_cast<size_t>(mesh.indices[i])].position;
            Vector3 b = mesh.vertices[static_cast<size_t>(mesh.indices[i + 1])].position;
            Vector3 d = mesh.vertices[static_cast<size_t>(mesh.indices[i + 2])].position;
            // Twice the signed area, negative for a clockwise turn with y up: (0, 0), (0, 1), (1,
            // 0) gives 0 * 0 - 1 * 1 = -1. The small positive allowance lets triangles without
            // area pass.
            float cross = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
            EXPECT_LE(cross, 1e-3f) << "triangles turn clockwise";
            area += std::abs(cross) / 2;
        }
        // The allowance is one percent of the square, 400 units. Overlapping triangles would count
        // twice and push the sum over it.
        EXPECT_NEAR(area, 200 * 200 * c.amount, 200 * 200 * 0.01f) << static_cast<int>(c.method) << " " << c.amount;
        DestroyImmediate(rect.Object());
    }
}

TEST_F(CanvasDrawing, SlicedImagesKeepTheirBordersAtAnySize) {
    MakeCanvas({540, 960});
    RectTransform& rect = Element("Panel", {0, 0}, {200, 200}, {300, 80});
    Image& image = rect.Object().AddComponent<Image>();
    image.type = ImageType::Sliced;
    image.frame.size = {64, 64};
    image.frame.border = {20, 20, 20, 20};
    UIMesh mesh;
    image.PopulateMesh(mesh);
    // Nine pieces with four vertices each, none shared between pieces. It must hold before the
    // lines below index into the vertices.
    ASSERT_EQ(mesh.vertices.size(), 9u * 4);
    // The lower-left piece is 20 x 20 units and takes 20/64 of the texture each way.
    EXPECT_NEAR(mesh.vertices[2].position.x - mesh.vertices[0].position.x, 20, 1e-4f);
    EXPECT_NEAR(mesh.vertices[2].uv.x, 20.0f / 64, 1e-6f);
    // Narrower than its borders: they shrink together.
    rect.SetSizeDelta({30, 80});
    // Emptied so that vertices 0 and 2 belong to the new geometry and not to the wide panel's.
    mesh.Clear();
    image.PopulateMesh(mesh);
    EXPECT_NEAR(mesh.vertices[2].position.x - mesh.vertices[0].position.x, 15, 1e-4f);
}

} // namespace
} // namespace engine

namespace engine::testing {
namespace {

// The sign is 200 * 0.01 = 2 units across and 9 from the camera, the wall 4 across and only 6
// away, so the wall covers the sign completely from this view. The wall's material has equal red
// and green, so high red with low green at the centre can only come from the sign.
TEST_F(CanvasRendering, ACanvasInTheLevelIsNeverHiddenByWhatStandsInFrontOfIt) {
    SceneObject& cameraObject = SceneObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -6});
    Camera& view = cameraObject.AddComponent<Camera>();
    view.SetClearFlags(CameraClearFlags::SolidColor);
    view.SetBackgroundColor(Color::Black());
    SceneObject& wall = SceneObject::Create("Wall");
    wall.GetTransform().SetPosition({0, 0, 0});
    // The mesh is attached while still empty and filled through the filter on the next line.
    wall.AddComponent<MeshFilter>().SetSharedMesh(&Mesh::Create("Wall"));
    Primitives::Box(*wall.GetComponent<MeshFilter>()->SharedMesh(), {4, 4, 0.2f});
    Material& grey = Material::Create("Standard");
    grey.SetColor({0.4f, 0.4f, 0.4f, 1});
    wall.AddComponent<MeshRenderer>().SetSharedMaterial(&grey);

    MakeCanvas({540, 960});
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvasObject->GetTransform().SetPosition({0, 0, 3});
    canvasObject->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    RectTransform& rect = Element("Sign", {0.5f, 0.5f}, {0, 0}, {200, 200});
    rect.Object().AddComponent<Image>().SetColor(Color::Red());
    Step(2);
    Color32 middle = Screenshot::LastFrame().At(270, 480);
    EXPECT_GT(middle.r, 200) << "the sign behind the wall still shows";
    EXPECT_LT(middle.g, 60);
}

TEST_F(CanvasRendering, ACanvasOfAnOrthographicCameraDrawsItsTextAndPicturesOverTheirPanel) {
    SceneObject& cameraObject = SceneObject::Create("Camera");
    Camera& view = cameraObject.AddComponent<Camera>();
    view.SetOrthographic(true);
    view.SetOrthographicSize(5);
    view.SetClearFlags(CameraClearFlags::SolidColor);
    view.SetBackgroundColor(Color::Black());
    MakeCanvas({540, 960});
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(&view);
    // Covers x 20 to 520 and y 330 to 630 around the window's centre. Every sample below stays
    // inside it, because the black background would otherwise count as dark text.
    RectTransform& panel = Element("Panel", {0.5f, 0.5f}, {0, 0}, {500, 300});
    panel.Object().AddComponent<Image>().SetColor(Color::White());
    // Off the panel's middle on purpose: distance to the camera must not decide what is drawn over what.
    RectTransform& badge = Element("Badge", {0.5f, 0.5f}, {-180, 0}, {80, 80}, &panel);
    badge.Object().AddComponent<Image>().SetColor(Coral);
    ScreenText& words = Label("Words", "MMMM", 60, {0.5f, 0.5f}, {80, 0}, {300, 100}, &panel);
    words.SetColor(Color::Black());
    Step(2);
    const Bitmap& frame = Screenshot::LastFrame();
    // The badge is centred 180 left of the middle, at x 90. Coral's green is about 115 and the
    // white panel's 255, so the limit of 160 tells which of them is on top.
    Color32 badgeMiddle = frame.At(270 - 180, 480);
    EXPECT_GT(badgeMiddle.r, 200);
    EXPECT_LT(badgeMiddle.g, 160) << "the badge shows over its panel";
    // Counts dark pixels in x 210 to 489, inside the text's box of 200 to 500 and clear of the
    // badge, which ends at x 130. The comparison adds 0 or 1 for each pixel.
    int dark = 0;
    for (int y = 450; y < 510; ++y)
        for (int x = 270 - 60; x < 270 + 220; ++x)
            dark += frame.At(x, y).r < 80;
    EXPECT_GT(dark, 1000) << "the words show over their panel";
}

TEST_F(CanvasRendering, ACameraCanvasIsPlacedAgainOnlyWhenItsCameraMovesOrChangesItsView) {
    SceneObject& cameraObject = SceneObject::Create("Camera");
    Camera& view = cameraObject.AddComponent<Camera>();
    MakeCanvas({540, 960});
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(&view);
    canvas->SetPlaneDistance(5);
    // The first step places the canvas, so the version is read only afterwards; read earlier, it
    // would change with that first placement.
    Step(1);
    // A reference, so later reads see the current placement, while the version and scale are
    // copied to compare against.
    const Transform& placed = canvasObject->GetTransform();
    const uint64_t still = placed.WorldVersion();
    Step(3);
    EXPECT_EQ(placed.WorldVersion(), still) << "a canvas before a camera that stands still is left as it is";

    // With the camera at z -10 and a plane distance of 5, the canvas belongs at -10 + 5 = -5.
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    Step(1);
    EXPECT_NEAR(placed.Position().z, -5, 1e-4f) << "it follows its camera";
    const float scale = placed.LocalScale().x;
    // The height seen at a fixed distance grows with the tangent of half the angle. Halving the
    // angle shrinks that height, and the canvas must shrink to keep filling the view.
    view.SetFieldOfView(view.FieldOfView() * 0.5f);
    Step(1);
    EXPECT_LT(placed.LocalScale().x, scale) << "a narrower view makes a canvas unit smaller in the world";
}

/// Lifts its graphic's geometry by one unit each time it is asked, and counts the times.
class Lift : public MeshEffect {
public:
    // Also sets the size of the lift: the first call raises the mesh by 1, the second by 2. The
    // result thus shows which call made the geometry.
    int calls = 0;
    void ModifyMesh(UIMesh& mesh) override {
        ++calls;
        // Adds to the positions it is given, so it relies on getting the graphic's fresh geometry.
        // Run on its own earlier output, the second call would leave a total lift of 1 + 2 = 3
        // instead of 2.
        for (UIVertex& vertex : mesh.vertices)
            vertex.position.y += static_cast<float>(calls);
    }
};
REFLECT(Lift, MeshEffect) {}

TEST_F(CanvasDrawing, AMeshEffectReshapesAGraphicOnlyWhenTheGraphicHasChanged) {
    MakeCanvas();
    RectTransform& rect = Element("Badge", {0, 0}, {100, 100}, {40, 40});
    Image& image = rect.Object().AddComponent<Image>();
    Lift& lift = rect.Object().AddComponent<Lift>();
    // Asks for the overlay's batches, which is what brings geometry up to date here, and returns
    // the lowest vertex. With nothing to draw it returns the huge starting value. The badge is the
    // only graphic, so the first batch is its own.
    auto lowest = [] {
        std::span<const UIDrawBatch> batches = CanvasDrawList::Overlay();
        float y = 1e9f;
        if (batches.empty()) return y;
        for (const UIVertex& vertex : batches.front().mesh.vertices)
            y = std::min(y, vertex.position.y);
        return y;
    };
    // If the bare image's lowest point is y, this is y + 1, and after the dirty mark below it is y
    // + 2, or first + 1.
    float first = lowest();
    EXPECT_FLOAT_EQ(lowest(), first) << "drawn again as it was";
    EXPECT_EQ(lift.calls, 1);
    image.SetVerticesDirty();
    EXPECT_FLOAT_EQ(lowest(), first + 1);
    rect.SetSizeDelta({40, 60});
    // Called only to have the geometry made again; the changed height moves the lowest point, so
    // its value is not compared.
    lowest();
    EXPECT_EQ(lift.calls, 3) << "a new size makes new geometry";
    // Back to the first size, so the result can be compared with first again. With the effect off
    // the lowest point is y itself, or first - 1.
    rect.SetSizeDelta({40, 40});
    lift.SetEnabled(false);
    EXPECT_FLOAT_EQ(lowest(), first - 1) << "as the graphic makes it";
}

TEST_F(CanvasRendering, AGraphicWithAMaterialIsDrawnWithACopyThatShowsItsTexture) {
    MakeCanvas();
    RectTransform& rect = Element("Photo", {0.5f, 0.5f}, {0, 0}, {540, 960});
    // Given no sprite, so the green in the frame can only come from the material's main texture.
    Image& image = rect.Object().AddComponent<Image>();
    Texture2D& green = Texture2D::Create(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            green.SetPixel(x, y, Color::Green());
    green.Apply();
    Material& tint = Material::Create("Sprites/Default", "Half");
    tint.SetColor({0.5f, 0.5f, 0.5f, 1});
    tint.SetMainTexture(&green);
    image.SetMaterial(&tint);
    Step();
    // Full green times 0.5 is 127.5 out of 255; the allowance covers rounding.
    EXPECT_NEAR(Screenshot::LastFrame().At(270, 480).g, 128, 3) << "the material's texture, at its colour";
    // Changed after a frame has already been drawn with the material. A copy filled once and never
    // refreshed would still show about 128.
    tint.SetColor(Color::White());
    Step();
    EXPECT_EQ(Screenshot::LastFrame().At(270, 480).g, 255) << "a change of the material shows";
}

} // namespace
} // namespace engine::testing

namespace engine {
namespace {

TEST_F(CanvasDrawing, ParticlesInACanvasAreDrawnInTheirPlaceAmongItsElementsAndNotInTheLevel) {
    MakeCanvas();
    Element("Back", {0.5f, 0.5f}, {0, 0}, {200, 200}).Object().AddComponent<Image>();
    RectTransform& burst = Element("Burst", {0.5f, 0.5f}, {0, 0}, {0, 0});
    ParticleSystem& particles = burst.Object().AddComponent<ParticleSystem>();
    ParticleSystemRenderer& renderer = burst.Object().AddComponent<ParticleSystemRenderer>();
    // Created after the particles, so it comes later among the canvas's elements. The batches must
    // keep that order, with the particles at index 1 between the two images.
    Element("Front", {0.5f, 0.5f}, {0, 0}, {100, 100}).Object().AddComponent<Image>();
    particles.Emit(3);

    std::span<const UIDrawBatch> batches = CanvasDrawList::Overlay();
    ASSERT_EQ(batches.size(), 3u) << "the back, the particles with their dot, the front";
    // Three particles with four vertices each.
    EXPECT_EQ(batches[1].mesh.vertices.size(), 12u);
    EXPECT_EQ(batches[1].texture, renderer.Picture());
    // Without this, the check above would also pass if both textures were null.
    EXPECT_NE(batches[1].texture, nullptr);

    // Asks the same renderer to add itself to the level's list, as the particles must not be drawn
    // by both paths.
    DrawList level;
    renderer.Collect(level);
    EXPECT_TRUE(level.Items().empty()) << "the level's camera does not draw them again";
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// Each level brings pictures and materials of its own; the canvas's copies of them must go when they do.
TEST_F(CanvasDrawing, WhatTheCanvasMadeToShowAPictureOrMaterialGoesWithIt) {
    MakeCanvas();
    for (const bool withMaterial : {false, true}) {
        SCOPED_TRACE(withMaterial ? "a material" : "a picture");
        // One level's life: makes the objects, shows one of them for a frame, destroys them all
        // and returns how many objects are left alive.
        auto showOnce = [&] {
            Texture2D& texture = Texture2D::Create(2, 2);
            Material& material = Material::Create("Sprites/Default", "Level Picture");
            Sprite& sprite = Sprite::Create(texture, Rect(0, 0, 2, 2));
            Image& image = Element("Picture", {0.5f, 0.5f}, {0, 0}, {100, 100}).Object().AddComponent<Image>();
            // Only one of the two is shown, but both are made and destroyed in each round, so the
            // rounds differ just in what the canvas has to make.
            if (withMaterial)
                image.SetMaterial(&material);
            else
                image.SetSprite(&sprite);
            Step();
            Destroy(image.Object());
            Destroy(sprite);
            Destroy(texture);
            Destroy(material);
            // The count is taken after a further frame in which the picture is gone, giving the
            // canvas a chance to let go of what it made.
            Step();
            return ObjectTable::LiveCount();
        };
        // The first result is dropped, because objects made once on first use and then kept would
        // look like a leak. The next call gives the steady count.
        showOnce();
        const size_t settled = showOnce();
        // Repeats make a slow leak add up: one object left behind per call would end at settled +
        // 4, three from this loop and one from the final call.
        for (int load = 0; load < 3; ++load)
            showOnce();
        EXPECT_EQ(showOnce(), settled);
    }
}

} // namespace
} // namespace engine
