/*
 * Feeds touches and pointer moves to the engine and reads the state that TouchInput gathers from
 * them at each step. The fixture places a camera and a box so that the screen's centre looks
 * straight at the box, while a corner such as (10, 10) misses it. The tests follow presses, drags
 * and the objects under them, then the errors logged without a camera and the values shown on the
 * debug console.
 */
#include <gtest/gtest.h>

#include "diagnostics/console/debug_console.h"
#include "diagnostics/console/debug_window.h"
#include "engine/input/input.h"
#include "engine/physics/2d/collider_2d.h"
#include "engine/render/scene/camera.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "input/touch/touch_input.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::Vector2;

/// An orthographic camera 10 units before the origin, on a 1000 x 500 screen, and a unit box at the origin.
class LegacyTouches : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Window::SetSize(1000, 500);
        camera = &engine::SceneObject::Create("Camera").AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->GetTransform().SetPosition({0, 0, -10});
        box = &engine::SceneObject::Create("Box");
        box->AddComponent<engine::BoxCollider2D>();
        poller = &engine::SceneObject::Create("Touches").AddComponent<TouchInput>();
        poller->Camera = camera;
    }

    // Half of 1000 x 500, the pixel whose ray runs through the origin and so through the box.
    static constexpr Vector2 Centre{500, 250};
    engine::Camera* camera = nullptr;
    engine::SceneObject* box = nullptr;
    TouchInput* poller = nullptr;
};

TEST_F(LegacyTouches, TrackTheFirstFourTouchesAndWhatEachPressed) {
    // Five fingers go down in one frame, one more than is tracked. Finger 1 alone is on the box.
    for (int finger = 0; finger < 5; ++finger)
        engine::InputFeed::TouchBegan(finger, finger == 1 ? Centre : Vector2(10, 10));
    Step();
    // The reference stays in use after the next Step, which updates the same state object.
    const TouchInput::State& state = TouchInput::Current();
    EXPECT_EQ(state.touchCount, 4);
    EXPECT_TRUE(state.touches[1].isJustDown);
    EXPECT_EQ(state.touches[1].underTouch.Get(), box);
    EXPECT_EQ(state.touches[0].underTouch.Get(), nullptr);

    engine::InputFeed::TouchEnded(1, Centre);
    Step();
    EXPECT_TRUE(state.touches[1].isJustUp);
    // The release clears the object under the touch, although the finger lifted right above the
    // box.
    EXPECT_EQ(state.touches[1].underTouch.Get(), nullptr);
}

TEST_F(LegacyTouches, ThePointersDragCountsFromItsPress) {
    PointerDown({100, 100});
    Step();
    EXPECT_TRUE(TouchInput::Current().isJustDown);
    // A move of 100 pixels along x with y unchanged, so the drag vector has a positive x and a y
    // of exactly 0.
    engine::InputFeed::PointerMoved({200, 100});
    Step();
    const TouchInput::State& state = TouchInput::Current();
    EXPECT_TRUE(state.isJustDragged);
    EXPECT_TRUE(state.isDragging);
    EXPECT_GT(state.dragVector.x, 0);
    EXPECT_EQ(state.dragVector.y, 0);
    PointerUp({200, 100});
    Step();
    EXPECT_FALSE(TouchInput::Current().isDragging);
}

TEST_F(LegacyTouches, WithoutACameraEveryFrameSaysSo) {
    poller->Camera = nullptr;
    // Clearing the poller's own camera is not enough for this case; the scene's camera is disabled
    // too, so there is none to fall back on.
    camera->SetEnabled(false);
    ExpectError("No suitable camera to use !");
    Step(2);
    // The error is logged again at each step, two for two steps, and not just the first time.
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 2u);
}

TEST_F(LegacyTouches, AnObjectIsUnderTheMouseWhenItsColliderHoldsThePoint) {
    engine::InputFeed::PointerMoved(Centre);
    Step();
    EXPECT_TRUE(GameObjectExtensionsForTouchInput::IsUnderMouse(*box));
    // The pointer is now far from the centre, so its point lies outside the box's collider.
    engine::InputFeed::PointerMoved({10, 10});
    Step();
    EXPECT_FALSE(GameObjectExtensionsForTouchInput::IsUnderMouse(*box));
}

} // namespace
} // namespace octolane

namespace octolane {
namespace {

TEST_F(LegacyTouches, WithDebugOnThePointerAndWhatItsRayMeetsAreOnTheConsole) {
    engine::SceneObject& consoleObject = engine::SceneObject::Create("Console");
    // Kept inactive until isEditorOnly is false, so the console becomes active with that setting
    // in place.
    consoleObject.SetActive(false);
    consoleObject.AddComponent<DebugConsole>().isEditorOnly = false;
    consoleObject.SetActive(true);
    DebugWindow* window = DebugConsole::Instance()->main();
    ASSERT_NE(window, nullptr);
    poller->displayDebug = true;
    engine::InputFeed::PointerMoved(Centre);
    Step();
    const DebugWindow::Group& group = window->values.At("TouchInput");
    EXPECT_EQ(group.At("camera").text, "Camera");
    // The two entries must show the same text, whatever the camera's view size makes of the
    // centre.
    EXPECT_EQ(group.At("mousePosition (world)").text, group.At("position").text);
    EXPECT_EQ(group.At("isDown").text, "False");
    EXPECT_EQ(group.At("touchCount").text, "0");
    // The camera is orthographic, so its rays are parallel and this direction would be the same
    // from any pixel.
    EXPECT_EQ(group.At("raycast dir").text, "0 , 0 , 1") << "a flat view looks along z";
}

} // namespace
} // namespace octolane
