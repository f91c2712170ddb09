/*
 * Renders a small level offscreen and judges it by the pixels of the last frame. The fixture opens
 * a window, supplies text in two languages and offers a builder for each kind of drawing; the
 * single test assembles them under one level object. It then changes the language and applies a
 * skin, steps once so that the frame shows both, and samples chosen world points. The sample
 * points are derived from the positions and sizes in the builders, so moving a shape means moving
 * its samples too.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/localisation/localization.h"
#include "engine/core/reflection.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/pipeline/screenshot.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/resources/texture.h"
#include "engine/render/scene/camera.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/text/font.h"
#include "graphics/colors/color_palette.h"
#include "graphics/meshes/mesh_util.h"
#include "graphics/meshes/poly_mesh.h"
#include "graphics/meshes/quad.h"
#include "graphics/particles/particle_auto_destroy.h"
#include "graphics/skins/scene_skin.h"
#include "graphics/skins/scene_skin_manager.h"
#include "graphics/text/localized_text.h"
#include "graphics/text/text_mesh_ex.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::Color;
using engine::Color32;
using engine::SceneObject;
using engine::Vector3;

/// Turns the polygons of the level gold.
class GoldSkin : public SceneSkin {
public:
    void Apply() override {
        // The base class runs first, then the gold material is made and handed to the polygons.
        SceneSkin::Apply();
        gold = &engine::Material::Create("Sprites/Default", "Gold");
        gold->SetColor(ColorPalette::Gold);
        // The search starts at the parent of the skin's own object, so a skin must be placed
        // directly under the level it is to change.
        ReplaceMaterialUnder<PolyMesh>(Object().GetTransform().Parent()->Object(), gold.Get());
    }

private:
    engine::Ref<engine::Material> gold;
};
REFLECT(GoldSkin, SceneSkin) {}

/// A portrait frame of the framework's own drawing: localised, wrapped and justified text, quads, a nine-patch, a
/// concave polygon, a skin and a burst that removes itself.
class GraphicsScene : public engine::testing::EngineTest {
protected:
    static constexpr int Width = 270;
    static constexpr int Height = 480;
    // Ten units over 480 pixels make 48 pixels a unit, so the 270 pixel width shows about 5.6
    // units, from -2.8 to 2.8.
    static constexpr float ViewHalfHeight = 5; ///< World units.

    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure in SetUp makes the test framework skip the test body, so nothing is
        // drawn without a window.
        ASSERT_TRUE(engine::Window::Open({.width = Width, .height = Height, .mode = engine::WindowMode::Offscreen}));
        // Has to be on before the first step, because the checks read the last frame back.
        engine::Screenshot::KeepFrames(true);
        // The source is installed before the locales are read. They come in the order listed here,
        // which is why index 0 is English and index 1 is French.
        Localization::SetTextSource([] {
            return std::vector<LocaleText>{
                {"English", "@Intro\nHold to drive, drag to steer, and collect every gem on the way home"},
                {"French", "@Intro\nMaintenez pour rouler, glissez pour tourner et ramassez les gemmes en route"}};
        });
        Localization& localization = Localization::Instance();
        localization.SetCurrentLocale(localization.Locales().at(0));
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the engine fixture goes first and the window after it.
        EngineTest::TearDown();
        engine::Window::Close();
    }

    engine::Camera& MakeCamera() {
        SceneObject& object = SceneObject::Create("Camera");
        object.SetTag("MainCamera");
        object.GetTransform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<engine::Camera>();
        // Without perspective, depth doesn't change a shape's size on screen, so world points map
        // to pixels by a fixed scale.
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(ViewHalfHeight);
        camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
        // The same colour serves as the background in the pixel checks, so no shape should use it.
        camera.SetBackgroundColor(ColorPalette::SlateGray);
        return camera;
    }

    TextMeshEx& MakeText(SceneObject& level) {
        SceneObject& object = SceneObject::Create("Intro", &level.GetTransform());
        // Kept inactive while it is set up, so that font, width and text id are all there when the
        // components wake.
        object.SetActive(false);
        object.GetTransform().SetPosition({0, 4.6f, 0});
        auto& text = object.AddComponent<TextMeshEx>();
        text.SetFont(&engine::Font::BuiltIn());
        text.SetCharacterSize(0.012f);
        // Five units fit within the 5.6 visible, and the sentence is long enough to wrap at this
        // width.
        text.SetLineMaxWidth(5);
        text.SetAlignement(TextAlignmentMode::Justify);
        text.SetAnchor(TextAnchorPosition::UpperCenter);
        // The text is headed "@Intro" and is found here as "intro": the id matches whatever its
        // case.
        object.AddComponent<LocalizedText>().SetId("intro");
        object.SetActive(true);
        return text;
    }

    void MakeQuad(SceneObject& level) {
        SceneObject& object = SceneObject::Create("Quad", &level.GetTransform());
        // With sides of 1.6 the quad covers x from -2.1 to -0.5 and y from 0 to 1.6; the test
        // samples 0.05 inside two of its corners.
        object.GetTransform().SetPosition({-1.3f, 0.8f, 0});
        auto& quad = object.AddComponent<Quad>();
        quad.SetWidth(1.6f);
        quad.SetHeight(1.6f);
        quad.SetTopLeftColor(ColorPalette::LightCoral);
        quad.SetTopRightColor(ColorPalette::HotPink);
        quad.SetBottomLeftColor(ColorPalette::orange);
        quad.SetBottomRightColor(ColorPalette::Chocolate);
    }

    /// A panel whose dark border keeps its width however wide the panel is.
    void MakeNinePatch(SceneObject& level) {
        constexpr int Side = 16;
        constexpr int Border = 4;
        engine::Texture2D& frame = engine::Texture2D::Create(Side, Side, engine::TextureFormat::RGBA32, "Frame");
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                // The outer 4 of 16 pixels on each side are border, a quarter of the texture,
                // which is the 0.25 passed as UV borders below.
                bool edge = x < Border || y < Border || x >= Side - Border || y >= Side - Border;
                frame.SetPixel(x, y, edge ? ColorPalette::navy : ColorPalette::LightCyan);
            }
        // Pixels set one by one need this call to reach the texture that is drawn.
        frame.Apply();
        engine::Mesh& patch = MeshUtil::CreateNinePatch(nullptr, 4.6f, 1.2f);
        // These borders are in world units: 0.25 is 12 pixels on screen. The panel runs from x =
        // -2.3, so its left border ends at -2.05 and the sample at -2.2 falls inside it.
        MeshUtil::SetNinePatchXYs(patch, 4.6f, 1.2f, 0.25f, 0.25f, 0.25f, 0.25f, QuadAlignment::Center);
        MeshUtil::SetNinePatchUVs(patch, 0.25f, 0.25f, 0.25f, 0.25f);
        SceneObject& object = SceneObject::Create("Panel", &level.GetTransform());
        object.GetTransform().SetPosition({0, -1.4f, 0});
        MeshUtil::SetMesh(object, patch, &frame);
    }

    PolyMesh& MakePolygon(SceneObject& level) {
        SceneObject& object = SceneObject::Create("Polygon", &level.GetTransform());
        object.SetActive(false);
        // The outline's local origin goes here. Local (0.5, 0.5) in the solid part is world (-1.8,
        // -4.1), and local (1.9, 1.8) in the notch is world (-0.4, -2.8), the two points sampled.
        object.GetTransform().SetPosition({-2.3f, -4.6f, 0});
        PolyMesh& poly = object.AddComponent<PolyMesh>();
        // An L whose notch is at the top right.
        std::vector<Vector3> outline{{0, 0, 0},       {2.4f, 0, 0},    {2.4f, 1.2f, 0},
                                     {1.2f, 1.2f, 0}, {1.2f, 2.4f, 0}, {0, 2.4f, 0}};
        // Flags and curve points run parallel to the key points, one of each for every corner, and
        // are set while the object is inactive.
        poly.SetIsCurve(std::vector<bool>(outline.size(), false));
        poly.SetCurvePoints(std::vector<Vector3>(outline.size()));
        poly.SetKeyPoints(outline);
        object.SetActive(true);
        return poly;
    }

    engine::Ref<SceneObject> MakeBurst(SceneObject& level) {
        SceneObject& object = SceneObject::Create("Burst", &level.GetTransform());
        object.SetActive(false);
        object.GetTransform().SetPosition({1.4f, -3.4f, -1});
        auto& system = object.AddComponent<engine::ParticleSystem>();
        // A looping system would keep emitting and never reach the point at which it removes
        // itself.
        system.Main().looping = false;
        system.Main().duration = 0.2f;
        system.Main().startLifetime = 1.0f;
        system.Main().startSpeed = 1.5f;
        system.Main().startSize = 0.25f;
        system.Main().startColor.color = ColorPalette::yellow;
        system.Shape().shapeType = engine::ParticleShapeType::Sphere;
        system.Shape().radius = 0.2f;
        // No steady emission: the 40 particles of the burst are all there are, and with a lifetime
        // of 1 s they die together.
        system.Emission().rateOverTime = 0;
        system.Emission().bursts.push_back({.time = 0, .count = 40.0f});
        object.AddComponent<engine::ParticleSystemRenderer>();
        object.AddComponent<ParticleAutoDestroy>();
        object.SetActive(true);
        // Returned as a Ref, which tests false once the object is destroyed; a plain reference
        // could not be asked.
        return object;
    }

    /// The pixel of the last frame at a world point.
    Color32 PixelAt(const engine::Camera& camera, Vector3 world) const {
        Vector3 screen = camera.WorldToScreenPoint(world);
        // Truncation picks the pixel containing the point. Rows count up from the bottom of the
        // frame, as screen y does.
        return engine::Screenshot::LastFrame().At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    /// How many pixels of a screen band differ from the background.
    static int InkInRows(int fromRow, int toRow, Color32 background) {
        const engine::Bitmap& frame = engine::Screenshot::LastFrame();
        int ink = 0;
        for (int y = fromRow; y < toRow; ++y)
            for (int x = 0; x < Width; ++x)
                ink += frame.At(x, y) != background;
        // A comparison adds 1 for each pixel that isn't exactly the background, smoothed glyph
        // edges included.
        return ink;
    }
    static bool Near(Color32 pixel, Color expected, int tolerance = 12) {
        Color32 e(expected);
        // The tolerance is per channel on the 0 to 255 scale, and alpha is not compared.
        auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
        return close(pixel.r, e.r) && close(pixel.g, e.g) && close(pixel.b, e.b);
    }
};

TEST_F(GraphicsScene, ShowsTheFrameworksOwnDrawing) {
    engine::Camera& camera = MakeCamera();
    SceneObject& level = SceneObject::Create("Level");
    level.AddComponent<SceneSkinManager>();
    TextMeshEx& text = MakeText(level);
    MakeQuad(level);
    MakeNinePatch(level);
    PolyMesh& polygon = MakePolygon(level);
    engine::Ref<SceneObject> burst = MakeBurst(level);
    Step(6);

    Color32 background(ColorPalette::SlateGray);
    // The "@Intro" heading line is not part of the displayed text.
    EXPECT_EQ(text.Text().substr(0, 4), "Hold");
    EXPECT_GE(text.GetTextRenderer().Lines().size(), 3u) << "wrapped";
    Localization& localization = Localization::Instance();
    localization.SetCurrentLocale(localization.Locales().at(1));
    EXPECT_EQ(text.Text().substr(0, 4), "Main") << "the language change reaches the text";
    SceneObject& skinObject = SceneObject::Create("Gold", &level.GetTransform());
    level.GetComponent<SceneSkinManager>()->Apply(skinObject.AddComponent<GoldSkin>());
    // Draws a fresh frame; the one before still shows English text and the old polygon material.
    Step();

    // Read again after the language change, since the French sentence breaks into lines of its
    // own.
    const auto& lines = text.GetTextRenderer().Lines();
    ASSERT_GE(lines.size(), 3u);
    QuadBatch& quads = text.GetTextRenderer().GetQuadBatch();
    // With at least three lines the first can't be the last of the paragraph, the one
    // justification usually leaves short.
    float firstWidth = quads.getBounds(lines[0].quadStartIndexInBatch, lines[0].quadCount).width;
    EXPECT_NEAR(firstWidth, 5, 0.05f) << "a justified line spans the wrap width";
    // This band of 60 rows covers world y from about 3.5 to 4.8, around the text's top edge at
    // 4.6.
    EXPECT_GT(InkInRows(Height - 70, Height - 10, background), 400) << "the text is drawn at the top";

    // The wider tolerance allows for the gradient: 0.05 inside the corner, the other corners
    // already tint the colour slightly.
    EXPECT_TRUE(Near(PixelAt(camera, {-2.05f, 1.55f, 0}), ColorPalette::LightCoral, 24)) << "the quad's corners";
    EXPECT_TRUE(Near(PixelAt(camera, {-0.55f, 0.05f, 0}), ColorPalette::Chocolate, 24));
    EXPECT_TRUE(Near(PixelAt(camera, {-2.2f, -1.4f, 0}), ColorPalette::navy)) << "the panel's border keeps its width";
    EXPECT_TRUE(Near(PixelAt(camera, {0, -1.4f, 0}), ColorPalette::LightCyan)) << "and its middle stretches";
    EXPECT_TRUE(Near(PixelAt(camera, {-1.8f, -4.1f, 0}), ColorPalette::Gold)) << "the skin turned the polygon gold";
    EXPECT_EQ(PixelAt(camera, {-0.4f, -2.8f, 0}), background) << "the polygon's notch stays open";
    // A simple outline of six corners is cut into 6 - 2 = 4 triangles.
    EXPECT_EQ(polygon.BuiltMesh()->TriangleCount(), 4);

    EXPECT_TRUE(burst);
    // Set this environment variable to a file path to keep the frame for viewing; the checks don't
    // depend on it.
    if (const char* png = std::getenv("GRAPHICS_SCENE_PNG")) engine::Screenshot::LastFrame().SavePng(png);
    Step(90);
    EXPECT_FALSE(burst) << "the burst removed itself once its particles died";
}

} // namespace
} // namespace octolane
