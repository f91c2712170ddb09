/*
 * Runs a live debug console through offscreen frames and judges its window by the finished
 * picture, the GUI draw list and the window's own fields. Each test sets the window up and logs to
 * the console before it steps, because the drawing takes place inside the step. Button labels are
 * measured after a step as well, and the taps are aimed from those measurements.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "diagnostics/console/debug_console.h"
#include "diagnostics/offscreen_screen.h"
#include "engine/render/pipeline/screenshot.h"
#include "engine/render/scene/camera.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/immediate/gui.h"

namespace octolane {
namespace {

/// A console that may live, on a screen of 540 × 1080.
class DebugWindowOnScreen : public testing::OffscreenScreenTest<540, 1080> {
protected:
    void SetUp() override {
        OffscreenScreenTest::SetUp();
        engine::SceneObject& object = engine::SceneObject::Create("Console");
        // The object stays inactive until the flag below is cleared, so that the console first
        // wakes with isEditorOnly already false.
        object.SetActive(false);
        object.AddComponent<DebugConsole>().isEditorOnly = false;
        object.SetActive(true);
        window = DebugConsole::Instance()->main();
    }

    /// The smallest x of the glyphs drawn this frame, in screen pixels; infinity when no text was drawn.
    static float LeftmostGlyph(size_t& glyphQuads) {
        float left = std::numeric_limits<float>::infinity();
        glyphQuads = 0;
        for (const engine::UIDrawBatch& batch : engine::Gui::DrawList()) {
            // Batches without a glyph atlas hold shapes, not text, and would spoil both the
            // minimum and the count of four vertices to a glyph.
            if (!batch.atlas) continue;
            glyphQuads += batch.mesh.vertices.size() / 4;
            for (const engine::UIVertex& vertex : batch.mesh.vertices)
                left = std::min(left, vertex.position.x);
        }
        return left;
    }

    /// Bright pixels in a band of rows counted from the top of the screen.
    static int LitPixels(int fromTop, int toTop, int fromX = 0, int toX = ScreenWidth) {
        // The bitmap counts rows from the bottom, so row 0 from the top is read at y 1079. Both
        // ranges leave out their end. The green channel passes green and yellow text, while the
        // blue background has none.
        const engine::Bitmap& picture = engine::Screenshot::LastFrame();
        int lit = 0;
        for (int y = fromTop; y < toTop; ++y)
            for (int x = fromX; x < toX; ++x)
                lit += picture.At(x, ScreenHeight - 1 - y).g > 160;
        return lit;
    }

    DebugWindow* window = nullptr;
};

TEST_F(DebugWindowOnScreen, ShowsGroupsValuesAndLinesOverItsBackground) {
    window->size = {330, 250};
    window->backgroundColor = {0, 0, 0.5f, 1};
    window->showButtons = true;
    DebugConsole::LogVar("Car", "speed", 12.5f, engine::Color::Green());
    DebugConsole::LogVar("Car", "gear", 3);
    DebugConsole::LogVar("", "", "a value with no name");
    DebugConsole::Log("Level loaded");
    DebugConsole::Log("Checkpoint reached", engine::Color::Yellow());
    Step();
    engine::Screenshot::LastFrame().SavePng("/tmp/diagnostics_console.png");

    EXPECT_EQ(window->style.fontSize, 21) << "1080 / 50 in whole units";
    EXPECT_EQ(window->buttonStyle.fontSize, 21);
    const engine::Bitmap& picture = engine::Screenshot::LastFrame();
    // With its left edge at 10 and a width of 330 the background ends at x 340, so 330 lies inside
    // it and 350 outside.
    EXPECT_EQ(picture.At(330, ScreenHeight - 1 - 250), engine::Color32(0, 0, 128, 255)) << "the background's corner";
    EXPECT_EQ(picture.At(350, ScreenHeight - 1 - 250), engine::Color32(0, 0, 0, 255)) << "beside the background";

    float buttonRow = engine::Gui::CalcSize(" Hide ", window->buttonStyle).y;
    float firstValue = 5 + buttonRow + 21; // below the row and the heading "Car"
    int top = static_cast<int>(firstValue);
    // Values are looked for from x 35, the window's offset of 10 plus their indent of 25; the log
    // lines have no indent and start at 10.
    EXPECT_GT(LitPixels(top, top + 21, 35, 330), 40) << "the green value \"speed: 12.5\"";
    // The speed row itself is the fourth of these rows, so the log lines begin 84 pixels below it.
    int firstLine = static_cast<int>(firstValue + 21 * 4); // gear, the default group's heading, its value
    EXPECT_GT(LitPixels(firstLine, firstLine + 42, 10, 330), 80) << "the two log lines";
}

TEST_F(DebugWindowOnScreen, AValueWithNoNameStartsAtTheIndentWithNoNameLabel) {
    // With no offset the leftmost glyph shows the indent of 25 alone. The margin up to 28 is for
    // the blank space at the letter's own left side.
    window->position = {0, 0};
    window->shadow = false;
    DebugConsole::LogVar("", "", "abc");
    Step();
    size_t glyphQuads = 0;
    float left = LeftmostGlyph(glyphQuads);
    EXPECT_EQ(glyphQuads, 3u) << "only the value's letters";
    EXPECT_GE(left, 25);
    EXPECT_LT(left, 28);
}

TEST_F(DebugWindowOnScreen, AWindowThatFollowsItsObjectCountsItsOffsetTwice) {
    camera->Object().SetTag("MainCamera");
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->SetOrthographic(true);
    window->relativePosition = true;
    window->shadow = false;
    DebugConsole::LogVar("", "", "abc");
    Step();
    size_t glyphQuads = 0;
    float left = LeftmostGlyph(glyphQuads);
    // The object sits at the screen's centre, x 270; the offset of 10 counts twice, and the value is indented by 25.
    EXPECT_GE(left, 270 + 2 * 10 + 25);
    EXPECT_LT(left, 270 + 2 * 10 + 28);
}

TEST_F(DebugWindowOnScreen, DrawsNothingWhileItHoldsNothing) {
    window->size = {100, 100};
    // White on a black screen would need a batch of its own, so an empty draw list shows that the
    // background is skipped along with the text.
    window->backgroundColor = engine::Color::White();
    Step();
    EXPECT_TRUE(engine::Gui::DrawList().empty());
}

TEST_F(DebugWindowOnScreen, TheButtonRowFoldsTheWindowAndClearsIt) {
    window->showButtons = true;
    DebugConsole::LogVar("Car", "speed", 1.0f);
    DebugConsole::Log("line");
    Step();
    engine::Vector2 hide = engine::Gui::CalcSize(" Hide ", window->buttonStyle);
    // Taps count y from the bottom and the GUI from the top, hence the subtraction from the
    // screen's height; half the label's size leads to the button's middle.
    Tap({10 + hide.x / 2, ScreenHeight - 5 - hide.y / 2});
    Step(3);
    ASSERT_TRUE(window->isFolded);
    size_t glyphQuads = 0;
    LeftmostGlyph(glyphQuads);
    // Spaces produce no quads, so the labels are counted without them: 4 + 8 = 12.
    EXPECT_EQ(glyphQuads, std::string_view("Show").size() + std::string_view("Clearlog").size())
        << "the two buttons' letters alone";

    engine::Vector2 clear = engine::Gui::CalcSize("Clear log", window->buttonStyle);
    Tap({ScreenWidth - 6 - clear.x / 2, ScreenHeight - 5 - clear.y / 2});
    Step(3);
    // The button works on a folded window too, and it empties the watched values together with the
    // log lines.
    EXPECT_TRUE(window->lines.empty());
    EXPECT_EQ(window->values.Count(), 0u);
}

} // namespace
} // namespace octolane
