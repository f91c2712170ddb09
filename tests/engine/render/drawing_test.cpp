/*
 * Renders small scenes and judges them by the pixels of the last frame. Each rendering test builds
 * cameras, lights and boxes with the fixture's helpers, runs frames with Step, then reads colours
 * at a world point through a camera or at a fraction of the screen. A change to a component or to
 * the render settings shows only after the next Step, so each change is followed by one before
 * pixels are read. Lit colours are compared by thresholds or with another spot of the image, while
 * plain clear colours must match exactly. The last tests cover a component that gives a scene its
 * sky and fog.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <utility>

#include "engine/math/mathf.h"
#include "engine/render/pipeline/graphics.h"
#include "engine/render/primitives/primitives.h"
#include "engine/render/render_fixture.h"
#include "engine/render/scene/render_settings.h"
#include "engine/render/scene/scene_lighting.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine::testing {
namespace {

class Drawing : public RenderTest {};

TEST_F(Drawing, ALitBoxShowsItsColourInTheMiddleAndTheBackgroundAtTheCorners) {
    Camera& camera = MakeCamera({0, 0, -4}, Vector3::Zero(), Color::Blue());
    // The light travels about (0.32, -0.77, 0.56), so its +z part lights the face turned to the
    // camera.
    MakeSun({50, 30, 0});
    MakeBox(Vector3::Zero(), Color::Red());
    Step();
    Color32 middle = PixelOf(camera, Vector3::Zero());
    EXPECT_GT(middle.r, 120);
    EXPECT_LT(middle.g, 60);
    EXPECT_LT(middle.b, 60);
    // Nothing covers the corners, so the clear colour must come through unchanged.
    EXPECT_EQ(PixelAt(0.02f, 0.02f), Color32(0, 0, 255));
    EXPECT_EQ(PixelAt(0.98f, 0.98f), Color32(0, 0, 255));
    EXPECT_EQ(Graphics::Mode(), GraphicsMode::Software);
}

TEST_F(Drawing, ARendererDrawsTheMeshOfWhicheverFilterItsObjectHasNow) {
    Camera& camera = MakeCamera({0, 0, -4}, Vector3::Zero(), Color::Blue());
    MakeSun({50, 30, 0});
    MeshRenderer& renderer = MakeBox(Vector3::Zero(), Color::Red());
    Step();
    ASSERT_GT(PixelOf(camera, Vector3::Zero()).r, 120);
    // The renderer stays alive without its filter, so it has to look the filter up again and not
    // go on drawing the old mesh.
    DestroyImmediate(*renderer.GetComponent<MeshFilter>());
    Step();
    EXPECT_EQ(PixelOf(camera, Vector3::Zero()), Color32(0, 0, 255)) << "no filter, nothing drawn";
    renderer.Object().AddComponent<MeshFilter>().SetSharedMesh(box);
    Step();
    EXPECT_GT(PixelOf(camera, Vector3::Zero()).r, 120) << "the new filter is found";
}

TEST_F(Drawing, TheScreenshotIsUprightWithTheTopOfTheWorldInItsFirstRow) {
    Camera& camera = MakeCamera({0, 0, -6}, Vector3::Zero());
    MakeBox({0, 1.5f, 0}, Color::Red());
    MakeBox({0, -1.5f, 0}, Color::Green());
    MakeSun({50, 30, 0});
    std::filesystem::path file = dataFolder / "shot.png";
    // The request comes before the frame it is meant for; the file is there to load once Step has
    // returned.
    Screenshot::SaveNextFrame(file);
    Step();
    EXPECT_GT(PixelOf(camera, {0, 1.5f, 0}).r, 100);
    Bitmap saved = Bitmap::Load(file);
    ASSERT_EQ(saved.width, Width);
    ASSERT_EQ(saved.height, Height);
    // Loading puts the top row of a file last, as the next test checks. The loaded pixels equal
    // the frame's only if saving turned the rows the other way.
    EXPECT_EQ(saved.pixels, Screenshot::LastFrame().pixels);
}

TEST_F(Drawing, AnImageFileReadsWithItsTopRowLastSoThatRowZeroIsTheBottom) {
    std::filesystem::path file = dataFolder / "halves.svg";
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before it is loaded. In SVG y runs downward, which makes the red half the upper one.
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                        << R"(<rect x="0" y="0" width="8" height="4" fill="#ff0000"/>)"
                        << R"(<rect x="0" y="4" width="8" height="4" fill="#0000ff"/></svg>)";
    // The 8 by 8 drawing is asked for at 16, so the rows run from 0 to 15 and each half is 8 rows
    // high.
    Bitmap image = Bitmap::Load(file, 16);
    ASSERT_EQ(image.height, 16);
    EXPECT_EQ(image.At(8, 15), Color32(255, 0, 0));
    EXPECT_EQ(image.At(8, 0), Color32(0, 0, 255));
}

TEST_F(Drawing, TheSunsShadowFallsOnTheGroundAwayFromTheSun) {
    Camera& camera = MakeCamera({0, 12, -1}, Vector3::Zero());
    Light& sun = MakeSun({60, 0, 0}); // down and toward +z
    MakeBox(Vector3::Zero(), Color::White(), {20, 0.1f, 20});
    Vector3 blocker{0, 2, 0};
    // The camera's line to the middle of the shadow passes this box's top at z of about 0.76, just
    // beyond its edge at 0.75. A larger box or a camera moved back would hide the spot that is
    // measured.
    MeshRenderer& caster = MakeBox(blocker, Color::Red(), {1.5f, 0.2f, 1.5f});
    // A closed box, and a sheet of one side that faces the sun; soft shadows, then hard ones.
    Mesh& sheet = Mesh::Create("Sheet");
    Primitives::Plane(sheet);
    // Rounds 0 and 1 are soft and 2 and 3 hard, with the box on even rounds and the sheet on odd
    // ones.
    for (int round = 0; round < 4; ++round) {
        bool closed = round % 2 == 0;
        SCOPED_TRACE(closed ? "box" : "sheet");
        SCOPED_TRACE(round < 2 ? "soft" : "hard");
        // Set in every round, because the round before left the other mesh in place.
        caster.GetComponent<MeshFilter>()->SetSharedMesh(closed ? box : &sheet);
        sun.SetShadows(round < 2 ? LightShadows::Soft : LightShadows::Hard);
        Step();
        // Light travels along the sun's forward; the shadow lies where that line from the blocker meets the ground.
        Vector3 along = Quaternion::Euler(60, 0, 0) * Vector3::Forward();
        // The ground's top is at 0.05. From y = 2 the light falls 1.95 at 0.87 per unit of its
        // way, about 2.25 units, and so moves on by 1.13 in z.
        Vector3 shadow = blocker + along * ((blocker.y - 0.05f) / -along.y);
        // The same distance on the sunward side, where no shadow falls, so the two spots differ in
        // little but the shadow.
        Vector3 mirrored{shadow.x, 0.05f, -shadow.z};
        float shaded = Brightness(PixelOf(camera, {shadow.x, 0.05f, shadow.z}));
        float lit = Brightness(PixelOf(camera, mirrored));
        EXPECT_LT(shaded, lit * 0.8f) << "shaded " << shaded << ", lit " << lit;
    }
}

TEST_F(Drawing, ALowCasterShadesTheGroundUnderSoftShadowsNearlyAsDeeplyAsUnderHardOnes) {
    // A hedge under a low sun, with a map coarse enough that its height is a few of the light's texels: soft shadows
    // draw a map of their own, and must not lose what stands so little above the ground.
    constexpr float Height = 0.3f;
    constexpr float Elevation = 30; ///< Degrees.
    Camera& camera = MakeCamera({0, 6, -0.5f}, Vector3::Zero());
    Light& sun = MakeSun({Elevation, 0, 0});
    sun.SetShadowResolution(128);
    // Centered at -0.05 and 0.1 thick, so the ground's top is at 0, the height of both measured
    // points.
    MakeBox({0, -0.05f, 0}, Color::White(), {20, 0.1f, 20});
    MakeBox({0, Height / 2, 0}, Color::Green(), {3, Height, 0.3f});
    // The middle of the shadow that falls beyond the hedge, and as far before it, in the sun.
    float length = Height / std::tan(Elevation * Mathf::Deg2Rad);
    Vector3 shadow{0, 0, 0.15f + length / 2}, sunlit{0, 0, -0.15f - length / 2};
    float depth[2] = {};
    for (LightShadows mode : {LightShadows::Hard, LightShadows::Soft}) {
        sun.SetShadows(mode);
        Step();
        // The comparison serves as the index: 0 holds the hard shadow's depth and 1 the soft
        // one's. Depth is how much darker the shadow is than sunlit ground in the same frame.
        depth[mode == LightShadows::Soft] = Brightness(PixelOf(camera, sunlit)) - Brightness(PixelOf(camera, shadow));
    }
    // Without this floor, a hard shadow that failed to appear would make the comparison below mean
    // nothing.
    EXPECT_GT(depth[0], 40) << "the hard shadow";
    EXPECT_GT(depth[1], depth[0] * 0.75f) << "soft " << depth[1] << ", hard " << depth[0];
}

TEST_F(Drawing, EachFogModeTurnsWhatIsFarToTheFogsColourAndWhatIsNearHardly) {
    Camera& camera = MakeCamera(Vector3::Zero(), {0, 0, 1});
    MakeSun({50, 30, 0});
    Vector3 nearPoint{-0.6f, 0, 3}, farPoint{4, 0, 30};
    MakeBox(nearPoint, Color::Red());
    MakeBox(farPoint, Color::Red(), Vector3::One() * 4);
    MeshRenderer& unlit = MakeBox({0.6f, -1, 3}, Color::Red());
    unlit.SharedMaterial()->SetShader("Unlit/Color");
    RenderSettingsValues& settings = RenderSettings::Get();
    settings.fogColor = Color::White();
    // By the usual linear formula, fog at distance 30 is (30 - 1) / 39, about 0.74, and at 3 only
    // 0.05.
    settings.fogStartDistance = 1;
    settings.fogEndDistance = 40;
    // Used by the exponential modes: at distance 30 the usual formulas give 1 - e^-1.5, about
    // 0.78, and 1 - e^-2.25, about 0.89.
    settings.fogDensity = 0.05f;
    const struct {
        bool fog;
        FogMode mode;
    } cases[] = {{false, FogMode::Linear},
                 {true, FogMode::Linear},
                 {true, FogMode::Exponential},
                 {true, FogMode::ExponentialSquared}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fog ? static_cast<int>(c.mode) : 0);
        settings.fog = c.fog;
        settings.fogMode = c.mode;
        Step();
        // Red turns whiter in the fog: green rises.
        int nearGreen = PixelOf(camera, nearPoint).g, farGreen = PixelOf(camera, farPoint).g;
        int unlitGreen = PixelOf(camera, unlit.GetTransform().Position()).g;
        // The frame without fog is the baseline: it shows that the red boxes have hardly any green
        // of their own, so green in the later rounds comes from the fog.
        if (!c.fog) {
            EXPECT_LT(farGreen, 40);
            EXPECT_LT(unlitGreen, 10);
            continue;
        }
        EXPECT_GT(farGreen, 140);
        EXPECT_LT(nearGreen, farGreen - 60);
        EXPECT_GT(unlitGreen, 0) << "the unlit box is fogged too, a little";
        EXPECT_LT(unlitGreen, farGreen - 60);
    }
}

TEST_F(Drawing, WhatIsFadedBlendsWithWhatIsBehind) {
    // Flat ambient light with no sun lights both boxes alike, so a difference in brightness comes
    // from the fade alone.
    RenderSettings::Get().ambientMode = AmbientMode::Flat;
    RenderSettings::Get().ambientSkyColor = Color::White();
    // Over black, a surface of alpha 0.5 should show half its full brightness.
    Camera& camera = MakeCamera({0, 0, -4}, Vector3::Zero(), Color::Black());
    MeshRenderer& opaque = MakeBox({-0.6f, 0, 0}, Color::White(), {1, 3, 1});
    MeshRenderer& faded = MakeBox({0.6f, 0, 0}, Color(1, 1, 1, 0.5f), {1, 3, 1});
    Step();
    float full = Brightness(PixelOf(camera, opaque.GetTransform().Position()));
    float half = Brightness(PixelOf(camera, faded.GetTransform().Position()));
    EXPECT_GT(full, 200);
    EXPECT_NEAR(half, full * 0.5f, 20);
    EXPECT_TRUE(faded.SharedMaterial()->IsBlended());

    // The same fade through a property block, with the material left opaque.
    faded.SharedMaterial()->SetColor(Color::White());
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color(1, 1, 1, 0.5f));
    faded.SetPropertyBlock(block);
    Step();
    // `full` is still valid from the first frame, because nothing about the opaque box has
    // changed.
    EXPECT_NEAR(Brightness(PixelOf(camera, faded.GetTransform().Position())), full * 0.5f, 20);
}

TEST_F(Drawing, CamerasDrawByDepthIntoTheirViewportsWithTheirClearModes) {
    Camera& first = MakeCamera({0, 0, -4}, Vector3::Zero(), Color::Red());
    first.SetDepth(0);
    Camera& second = MakeCamera({0, 0, -4}, Vector3::Zero(), Color::Blue());
    // The order of drawing follows depth, not creation: this camera is made second but draws
    // first, and its blue must not be seen at the end.
    second.SetDepth(-1); // drawn first, then covered where the other clears
    Camera& right = MakeCamera({0, 0, -4}, Vector3::Zero(), Color::Green());
    right.SetDepth(1);
    // The right half of the screen, as x, y, width and height in fractions; its middle is at 0.75
    // across.
    right.SetRect({0.5f, 0, 0.5f, 1});
    Step();
    EXPECT_EQ(PixelAt(0.25f, 0.5f), Color32(255, 0, 0));
    EXPECT_EQ(PixelAt(0.75f, 0.5f), Color32(0, 255, 0));

    right.SetClearFlags(CameraClearFlags::Depth);
    Step();
    EXPECT_EQ(PixelAt(0.75f, 0.5f), Color32(255, 0, 0)) << "a depth-only clear keeps the colour below";

    MakeBox(Vector3::Zero(), Color::White()).Object().SetLayer(5);
    // Each camera draws only the layers whose bits are set: this one all but layer 5, the right
    // one layer 5 alone.
    first.SetCullingMask(~(1u << 5));
    right.SetCullingMask(1u << 5);
    Step();
    EXPECT_EQ(PixelAt(0.45f, 0.5f), Color32(255, 0, 0)) << "the left camera does not see layer 5";
    Color32 seen = PixelAt(0.75f, 0.5f);
    // The red underneath has no blue, so blue here can only come from the white box.
    EXPECT_GT(seen.b, 50) << "the right one sees the box, lit by ambient light";
}

/// Renders its camera into a texture in the middle of the frame and reads it back, as a level load does.
class MidFrameCapture : public Component {
public:
    void OnFrame() override {
        Camera& camera = *GetComponent<Camera>();
        RenderTexture& target = RenderTexture::Create(16, 16);
        // The texture is the camera's target for drawing and, on the next line, the active one
        // that ReadPixels copies from. Both must be set before they are used.
        camera.SetTargetTexture(&target);
        RenderTexture::SetActive(&target);
        camera.Render();
        Texture2D& copy = Texture2D::Create(16, 16, TextureFormat::RGB24);
        copy.ReadPixels({0, 0, 16, 16}, 0, 0);
        // The camera and the active target let go of the texture before it is destroyed; the
        // camera then draws to the screen again in the same frame.
        camera.SetTargetTexture(nullptr);
        RenderTexture::SetActive(nullptr);
        Destroy(target);
        // The copy holds its own pixels, so it can be read after the target has gone, but must be
        // read before it is destroyed itself.
        captured = copy.GetPixel(8, 8);
        Destroy(copy);
    }
    Color captured;
};
REFLECT(MidFrameCapture, Component) {}

TEST_F(Drawing, ACameraRendersIntoATextureMidFrameAndCallsBackBeforeAndAfter) {
    Camera& camera = MakeCamera({0, 0, -4}, Vector3::Zero(), Color::Green());
    int before = 0, after = 0;
    // Callbacks are bound to an object and a member function, so both counters must live until the
    // frame has run.
    struct Counter {
        int* count;
        void Count(Camera&) { ++*count; }
    } pre{&before}, post{&after};
    camera.PreRender.Add(&pre, &Counter::Count);
    camera.PostRender.Add(&post, &Counter::Count);
    auto& capture = camera.Object().AddComponent<MidFrameCapture>();
    Step();
    // Equal without tolerance, since 0 and 1 survive 8-bit storage exactly and a format without
    // alpha reads back as opaque.
    EXPECT_EQ(capture.captured, Color::Green());
    EXPECT_EQ(before, 2); // once into the texture, once to the screen
    EXPECT_EQ(after, 2);
    EXPECT_EQ(PixelAt(0.5f, 0.5f), Color32(0, 255, 0));
}

TEST_F(Drawing, AOneByOneWindowAndAZeroScaleAreSafe) {
    Camera& camera = MakeCamera({0, 0, -4}, Vector3::Zero(), Color::Blue());
    MakeSun({50, 30, 0});
    // A scale of zero squeezes the box to a point and gives its transform no inverse.
    MeshRenderer& flat = MakeBox(Vector3::Zero(), Color::Red(), Vector3::Zero());
    Window::SetSize(1, 1);
    Step(2);
    ASSERT_EQ(Screenshot::LastFrame().width, 1);
    EXPECT_EQ(Screenshot::LastFrame().At(0, 0), Color32(0, 0, 255)) << "a zero scale draws nothing";
    EXPECT_EQ(Graphics::Stats().visibleItems, 0);
    Vector3 screen = camera.WorldToScreenPoint(flat.GetTransform().Position());
    // Projecting the point must not divide by zero and give an infinity or NaN, even with a single
    // pixel.
    EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
    flat.GetTransform().SetLocalScale(Vector3::One());
    Step();
    // The same pixel turns red once the box has a size, so the blue before was due to the scale
    // and not to the tiny window.
    EXPECT_GT(Screenshot::LastFrame().At(0, 0).r, 100);
}

} // namespace
} // namespace engine::testing

namespace engine {
namespace {

class SceneLightingTest : public testing::RenderTest {
protected:
    // In bytes, violet is about (107, 64, 158) and dusk (242, 158, 140); the numbers expected in
    // the tests come from these.
    static constexpr Color Violet{0.42f, 0.25f, 0.62f, 1}, Dusk{0.95f, 0.62f, 0.55f, 1};

    /// A level base whose sky is violet over a dusky horizon.
    SceneObject& LevelUnderSky(float skyHeight = 90) {
        SceneObject& level = SceneObject::Create("Level Base");
        level.SetActive(false); // wakes with its colours set, as a scene file's objects do
        SceneLighting& lighting = level.AddComponent<SceneLighting>();
        // The colours are set while the object is inactive, because the component puts them to use
        // when it wakes.
        lighting.skyColor = Violet;
        lighting.fogColor = Dusk;
        lighting.skyHeight = skyHeight;
        level.SetActive(true);
        return level;
    }
};

TEST_F(SceneLightingTest, AScenesSkyMeltsIntoItsFogAndLeavesWithIt) {
    SceneObject& level = LevelUnderSky();
    // The camera looks level, so the horizon runs through the middle of the screen at 0.5.
    MakeCamera({0, 0, 0}, {0, 0, 10}).SetClearFlags(CameraClearFlags::Skybox);
    Step();
    EXPECT_EQ(RenderSettings::Get().fogColor, Dusk);
    EXPECT_LT(std::abs(PixelAt(0.5f, 0.98f).b - 158), 20) << "the top of the sky is the scene's";
    Color32 horizon = PixelAt(0.5f, 0.5f);
    EXPECT_LT(std::abs(horizon.r - 242) + std::abs(horizon.g - 158), 30) << "the horizon is the fog's colour";

    DestroyImmediate(level);
    EXPECT_EQ(RenderSettings::Get().skybox.Get(), nullptr) << "a destroyed sky is not drawn";
    // The camera still clears with a skybox, so this frame has to draw with none set.
    Step();
}

TEST_F(SceneLightingTest, ALowSkyIsAllItsColourAboveItsHeightAndStillTheFogsAtTheHorizon) {
    MakeCamera({0, 0, 0}, {0, 0, 10}).SetClearFlags(CameraClearFlags::Skybox);
    // The screen's height 25 degrees above the horizon, where a gradient over the whole quadrant has come only two
    // fifths of the way from the horizon's red.
    const float twentyFiveDegreesUp = 0.9f;
    // Red at 25 degrees up: a sky of height 90 is still on its way from 242 to 107, while one of
    // height 20 has already reached its own colour, 107.
    for (auto [height, red] : {std::pair{90.0f, 162}, {20.0f, 107}}) {
        SCOPED_TRACE(height);
        SceneObject& level = LevelUnderSky(height);
        Step();
        EXPECT_LT(std::abs(PixelAt(0.5f, twentyFiveDegreesUp).r - red), 8);
        EXPECT_LT(std::abs(PixelAt(0.5f, 0.5f).r - 242), 10) << "the horizon is the fog's colour";
        // The level goes before the next round, so that only one sky and fog are in force at a
        // time.
        DestroyImmediate(level);
    }
}

} // namespace
} // namespace engine
