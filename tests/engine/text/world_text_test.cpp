#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine_object.h"
#include "engine/render/pipeline/screenshot.h"
#include "engine/render/scene/camera.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/text/world_text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Counts the rebuilds it hears of, from one text and from all.
struct ChangeCounter {
    int own = 0;
    int any = 0;
    Component* last = nullptr;
    void Own() { ++own; }
    void Any(Component& text) {
        ++any;
        last = &text;
    }
};

/// Draws real frames on a window with no display, looking at the origin from in front.
class WorldTexts : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Window::Open({.width = 200, .height = 200, .mode = WindowMode::Offscreen}));
        Screenshot::KeepFrames(true);
        SceneObject& eye = SceneObject::Create("Camera");
        eye.GetTransform().SetPosition({0, 0, -5});
        Camera& camera = eye.AddComponent<Camera>();
        camera.SetClearFlags(CameraClearFlags::SolidColor);
        camera.SetBackgroundColor(Color::Black());
    }
    void TearDown() override {
        EngineTest::TearDown();
        Window::Close();
    }
};

TEST_F(WorldTexts, RebuildOnceAChangeTellOfItAndTakeBackWrittenVertices) {
    WorldText& text = SceneObject::Create("Score").AddComponent<WorldText>();
    text.Settings().fontSize = 1;
    text.Settings().alignment = TextAnchor::MiddleCenter;
    text.SetText("+5");
    ChangeCounter counter;
    text.TextChanged.Add(&counter, &ChangeCounter::Own);
    TextMesh::AnyTextChanged().Add(&counter, &ChangeCounter::Any);
    Step(2);
    EXPECT_EQ(counter.own, 1);
    EXPECT_EQ(counter.any, 1);
    EXPECT_EQ(counter.last, &text);
    ASSERT_EQ(text.GetTextInfo().characters.size(), 2u);

    // A vertex effect moves the first glyph; the next rebuild starts from the layout again.
    std::vector<TextVertex>& vertices = text.MutableVertices();
    Vector3 rest = vertices[0].position;
    vertices[0].position += Vector3{0.25f, 0, 0};
    uint64_t version = text.Version();
    text.UpdateVertexData();
    EXPECT_GT(text.Version(), version);
    Step();
    EXPECT_EQ(counter.own, 1) << "writing vertices is no rebuild";
    text.SetText("+6");
    Step();
    EXPECT_EQ(counter.own, 2);
    text.SetText("+5");
    Step();
    EXPECT_EQ(counter.own, 3);
    EXPECT_EQ(text.GetTextInfo().vertices[0].position, rest);
    TextMesh::AnyTextChanged().Remove(&counter, &ChangeCounter::Any);
}

TEST_F(WorldTexts, AreDrawnWhereTheyStandAndFadeWithTheirAlpha) {
    WorldText& text = SceneObject::Create("Label").AddComponent<WorldText>();
    text.Settings().fontSize = 1.5f;
    text.Settings().alignment = TextAnchor::MiddleCenter;
    text.SetText("HH");
    Step();
    const Bitmap& frame = Screenshot::LastFrame();
    int lit = 0;
    int white = 0;
    int left = 200, bottom = 200, right = 0, top = 0; // the box of the lit pixels
    for (int y = 70; y < 130; ++y)
        for (int x = 50; x < 150; ++x) {
            const Color32 pixel = frame.At(x, y);
            if (pixel.r <= 200) continue;
            ++lit;
            white += pixel.g > 200 && pixel.b > 200;
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    EXPECT_GT(lit, 200);
    EXPECT_EQ(white, lit) << "glyphs are white where they cover";
    EXPECT_LT(lit, (right - left + 1) * (top - bottom + 1) * 3 / 4)
        << "between the strokes the background shows through";
    EXPECT_LT(frame.At(5, 5).r, 10);
    text.SetAlpha(0);
    Step();
    int still = 0;
    for (int y = 70; y < 130; ++y)
        for (int x = 50; x < 150; ++x)
            still += Screenshot::LastFrame().At(x, y).r > 200;
    EXPECT_EQ(still, 0);
}

// A level with a text in it is loaded again and again: the mesh that draws the glyphs goes with its text, while the
// font, its atlas and its material stay for the next text.
TEST_F(WorldTexts, TakeTheirGlyphMeshWithThemWhenTheyGo) {
    auto showAndRemove = [&] {
        SceneObject& score = SceneObject::Create("Score");
        score.AddComponent<WorldText>().SetText("12");
        Step(2);
        Destroy(score);
        Step(2);
    };
    showAndRemove();
    const size_t before = ObjectTable::LiveCount();
    showAndRemove();
    showAndRemove();
    EXPECT_EQ(ObjectTable::LiveCount(), before);
}

} // namespace
} // namespace engine
