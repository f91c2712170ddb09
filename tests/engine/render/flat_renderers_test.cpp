/*
 * Checks what is drawn flat: sprites made from SVG files, a line between points and a trail behind
 * a moving object, and also how a sprite is found by its content name. The tests write small SVG
 * files into the data folder, so the loaders read real files. Sprites and the line are judged by
 * pixels of the last frame, the trail by its number of points.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/assets.h"
#include "engine/content/content.h"
#include "engine/render/render_fixture.h"
#include "engine/render/resources/sprite.h"
#include "engine/render/scene/line_renderer.h"
#include "engine/render/scene/sprite_renderer.h"
#include "engine/render/scene/trail_renderer.h"
#include "engine/scene/transform.h"

namespace engine::testing {
namespace {

class FlatRenderers : public RenderTest {
protected:
    // Writes a 10 by 10 white SVG and loads it as a sprite. With these arguments it becomes a
    // texture 100 pixels high that covers 1 by 1 world units, which the first test checks. White
    // lets a tint show unchanged.
    Sprite& WhiteSquare() {
        std::filesystem::path file = dataFolder / "square.svg";
        // The stream is a temporary, so it is flushed and closed at the end of this statement. A
        // named stream would still be open when Load reads the file.
        std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                            << R"(<rect width="10" height="10" fill="#ffffff"/></svg>)";
        Sprite* sprite = Sprite::Load(file, 100, 100);
        EXPECT_NE(sprite, nullptr);
        return *sprite;
    }
};

TEST_F(FlatRenderers, ASpriteFromSvgIsDrawnTintedAndFadesWithItsAlpha) {
    Camera& camera = MakeCamera({0, 0, -3}, Vector3::Zero(), Color::Black());
    Sprite& sprite = WhiteSquare();
    EXPECT_EQ(sprite.GetTexture()->Height(), 100);
    EXPECT_EQ(sprite.Size(), Vector2(1, 1));
    SceneObject& left = SceneObject::Create("Left");
    left.GetTransform().SetPosition({-0.6f, 0, 0});
    auto& tinted = left.AddComponent<SpriteRenderer>();
    tinted.SetSprite(&sprite);
    tinted.SetColor(Color::Yellow());
    SceneObject& right = SceneObject::Create("Right");
    right.GetTransform().SetPosition({0.6f, 0, 0});
    right.GetTransform().SetEulerAngles({0, 180, 0}); // seen from behind: sprites have two sides
    auto& faded = right.AddComponent<SpriteRenderer>();
    faded.SetSprite(&sprite);
    faded.SetColor(Color(1, 1, 1, 0.5f));
    Step();
    Color32 yellow = PixelOf(camera, {-0.6f, 0, 0});
    EXPECT_GT(yellow.r, 240);
    EXPECT_GT(yellow.g, 220);
    EXPECT_LT(yellow.b, 20);
    // White at alpha 0.5 over black gives 0.5 x 255 = 127.5, hence 128 with a little room for
    // rounding.
    EXPECT_NEAR(Brightness(PixelOf(camera, {0.6f, 0, 0})), 128, 6);
}

TEST_F(FlatRenderers, ALineIsDrawnBetweenItsPointsFacingTheCamera) {
    Camera& camera = MakeCamera({0, 0, -5}, Vector3::Zero(), Color::Black());
    SceneObject& object = SceneObject::Create("Line");
    auto& line = object.AddComponent<LineRenderer>();
    const Vector3 points[] = {{-1, -1, 0}, {1, 1, 0}};
    line.SetPositions(points);
    line.SetWidth(0.3f);
    line.SetStartColor(Color::Red());
    line.SetEndColor(Color::Red());
    Step();
    EXPECT_GT(PixelOf(camera, Vector3::Zero()).r, 200);
    // This point lies about 1.13 units from the diagonal, far beyond the line's half width of
    // 0.15, so a quad that filled the square between the two end points would fail here.
    EXPECT_EQ(PixelOf(camera, {0.8f, -0.8f, 0}), Color32(0, 0, 0));
}

TEST_F(FlatRenderers, ATrailDropsPointsAsItMovesAndForgetsThemAfterItsTime) {
    SceneObject& object = SceneObject::Create("Trail");
    auto& trail = object.AddComponent<TrailRenderer>();
    trail.SetTime(0.5f);
    // Each move is 0.2 long, more than this distance, so each of the ten frames adds a point. The
    // counts also rely on ten steps fitting inside the half second and forty steps outlasting it.
    trail.SetMinVertexDistance(0.1f);
    for (int i = 0; i < 10; ++i) {
        object.GetTransform().SetPosition({i * 0.2f, 0, 0});
        Step();
    }
    EXPECT_EQ(trail.TrailPointCount(), 10);
    Step(40); // standing still: no new points, and the old ones run out
    // One point stays however long the object rests; only Clear takes the count down to zero.
    EXPECT_EQ(trail.TrailPointCount(), 1);
    trail.Clear();
    EXPECT_EQ(trail.TrailPointCount(), 0);
}

TEST_F(FlatRenderers, ContentNamesASpriteByTheImagesPathAndDrawsAnSvgAtItsOwnSize) {
    std::filesystem::create_directories(dataFolder / "content/games/test/sprites");
    std::ofstream(dataFolder / "content/games/test/sprites/dot.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="16"><circle cx="8" cy="8" r="8"/></svg>)";
    // The name leaves out the game's folder and the extension: with this root and the game "test",
    // "sprites/dot" leads to content/games/test/sprites/dot.svg.
    Content::SetRoot(dataFolder / "content");
    Content::SetGame("test");
    Ref<Sprite> dot = Assets::Load<Sprite>("sprites/dot");
    ASSERT_TRUE(dot);
    // The circle covers only 16 of the 24 units across, so the size has to come from the width and
    // height of the SVG and not from what is painted.
    EXPECT_EQ(dot->GetRect().width, 24);
    EXPECT_EQ(dot->GetRect().height, 16);
    EXPECT_EQ(Assets::Load<Sprite>("sprites/dot").Get(), dot.Get()) << "one asset a path";
}

} // namespace
} // namespace engine::testing
