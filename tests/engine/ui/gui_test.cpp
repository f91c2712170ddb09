#include <gtest/gtest.h>

#include "engine/render/pipeline/screenshot.h"
#include "engine/render/scene/camera.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/immediate/gui.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A small diagnostics window: a filled box, a label, a button, and a row with a button pushed to the right.
class DiagnosticsWindow : public GuiBehaviour {
public:
    int clicks = 0;
    int rowClicks = 0;
    float rowHeight = 0;

    void OnGui() override {
        Gui::Box({10, 5, 200, 100}, {0, 0, 0.5f, 1});
        Gui::Label({10, 5, 200, 30}, "fps: 60");
        if (Gui::Button({20, 60, 120, 40}, "Clear")) ++clicks;
        Gui::BeginArea({0, 200, 540, 300});
        Gui::BeginHorizontal();
        Gui::FlexibleSpace();
        if (Gui::RowButton("Clear log")) ++rowClicks;
        Gui::Space(6);
        Gui::EndHorizontal();
        rowHeight = Gui::LayoutY();
        Gui::EndArea();
    }
};
REFLECT(DiagnosticsWindow, GuiBehaviour) {}

/// Draws real frames on a window with no display, over a camera that clears to black.
class ImmediateGui : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Window::Open({.width = 540, .height = 960, .mode = WindowMode::Offscreen}));
        Screenshot::KeepFrames(true);
        Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
        camera.SetClearFlags(CameraClearFlags::SolidColor);
        camera.SetBackgroundColor(Color::Black());
    }
    void TearDown() override {
        EngineTest::TearDown();
        Window::Close();
    }
};

TEST_F(ImmediateGui, DrawsFromTheTopLeftAndButtonsAnswerToTheirRectangle) {
    auto& window = SceneObject::Create("Debug").AddComponent<DiagnosticsWindow>();
    Step();
    const Bitmap& picture = Screenshot::LastFrame();
    // (15, 10) from the top left is inside the box, (15, 120) below it; row 0 of the picture is its bottom.
    EXPECT_EQ(picture.At(205, 960 - 100), Color32(0, 0, 128, 255));
    EXPECT_EQ(picture.At(15, 960 - 120), Color32(0, 0, 0, 255));
    int white = 0;
    for (int y = 960 - 35; y < 960 - 5; ++y)
        for (int x = 10; x < 80; ++x)
            white += picture.At(x, y).r > 200;
    EXPECT_GT(white, 40) << "the label's letters";

    Tap({80, 960 - 80});
    Step(3);
    EXPECT_EQ(window.clicks, 1);
    Tap({300, 960 - 80}); // beside the button
    Step(3);
    EXPECT_EQ(window.clicks, 1);

    // The flexible space pushes the row's button to the right edge, less the space after it.
    EXPECT_GT(window.rowHeight, 10);
    Vector2 size = Gui::CalcSize("Clear log", GuiStyle::Button());
    Tap({540 - 6 - size.x / 2, 960 - 200 - size.y / 2});
    Step(3);
    EXPECT_EQ(window.rowClicks, 1);
}

/// Fills a square at a place of its own, in a colour of its own, and may leave a tint set behind it.
class Swatch : public GuiBehaviour {
public:
    float x = 0;
    Color tintLeft = Color::White();
    void OnGui() override {
        Gui::Box({x, 0, 40, 40}, Color::Cyan());
        Gui::SetColor(tintLeft);
    }
};
REFLECT(Swatch, GuiBehaviour) {}

TEST_F(ImmediateGui, ATintThatOneBehaviourLeavesSetDoesNotReachTheNext) {
    SceneObject::Create("Yellow").AddComponent<Swatch>().tintLeft = Color::Yellow();
    SceneObject::Create("Plain").AddComponent<Swatch>().x = 100;
    Step(2);
    EXPECT_EQ(Screenshot::LastFrame().At(20, 960 - 20), Color32(0, 255, 255, 255));
    EXPECT_EQ(Screenshot::LastFrame().At(120, 960 - 20), Color32(0, 255, 255, 255)) << "cyan, not yellowed to green";
}

} // namespace
} // namespace engine
