/*
 * Sends one recorded tap and one recorded drag through the whole chain, from InputPlayer over the
 * event system to a Clickable and an InputController. Both receivers write letters into a Heard,
 * so the order of their events can be compared as text. The same record, made for 540 x 960, runs
 * on several screen sizes to show that fitting the positions keeps the gestures on their targets.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/scene/camera.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/ui_fixture.h"
#include "input/controllers/input_controller.h"
#include "input/replay/input_player.h"
#include "input/touch/clickable.h"

namespace octolane {
namespace {

using engine::Vector2Int;

/// Writes down what the button and the controller announce: the button in upper case, the controller in lower case.
struct Heard {
    std::string button, controller;
    void Pressed() { button += 'D'; }
    void Released() { button += 'U'; }
    void Clicked() { button += 'C'; }
    void TouchDown() { controller += 'd'; }
    void TouchUp() { controller += 'u'; }
    void DragStart() { controller += 's'; }
    void Drag() { controller += '~'; }
    void DragEnd() { controller += 'e'; }
};

/// A tap on the centre of a 540 x 960 portrait screen, then a drag low on its left.
InputRecord& TapAndDrag() {
    InputRecord& record = InputRecord::Create("Tap and drag");
    record.screenWidth = 540;
    record.screenHeight = 960;
    // Appends a frame; calls have to come in rising order of time, as the frames are not sorted
    // here.
    auto at = [&](float time, std::vector<std::string> states) {
        InputFrame& frame = record.frames.emplace_back();
        frame.time = time;
        frame.statesData = std::move(states);
    };
    at(0.1f, {"ps (270 480)", "mbs 0 d"});
    at(0.2f, {"mbs 0 u"});
    at(0.5f, {"ps (100 100)", "mbs 0 d"});
    at(0.6f, {"ps (150 100)"});
    at(0.7f, {"ps (200 130)"});
    at(0.8f, {"mbs 0 u"});
    return record;
}

// The parameter is the screen size in pixels.
class ReplayIntoUIAndControllers : public engine::testing::UITest, public ::testing::WithParamInterface<Vector2Int> {};

TEST_P(ReplayIntoUIAndControllers, ATapOnAButtonAndADragReachBoth) {
    MakeCanvas(GetParam());
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    engine::SceneObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    // The button covers 200 x 200 around the centre. On 540 x 960 that is x 170 to 370 and y 380
    // to 580, so the tap at (270, 480) hits it and the drag from (100, 100) starts outside.
    auto& button = Element("Button", {0.5f, 0.5f}, {0, 0}, {200, 200}).Object().AddComponent<Clickable>();
    auto& camera = engine::SceneObject::Create("Camera").AddComponent<engine::Camera>();
    auto& controller = engine::SceneObject::Create("Controller").AddComponent<InputController>();
    controller.mainCamera = camera;
    Heard heard;
    button.OnTouchDown.Add(&heard, &Heard::Pressed);
    button.OnTouchUp.Add(&heard, &Heard::Released);
    button.OnClick.Add(&heard, &Heard::Clicked);
    controller.TouchDown.Add(&heard, &Heard::TouchDown);
    controller.TouchUp.Add(&heard, &Heard::TouchUp);
    controller.DragStart.Add(&heard, &Heard::DragStart);
    controller.Drag.Add(&heard, &Heard::Drag);
    controller.DragEnd.Add(&heard, &Heard::DragEnd);
    auto& player = engine::SceneObject::Create("Player").AddComponent<InputPlayer>();

    // Playing starts once the listeners are attached, so no event is missed.
    player.StartPlaying(TapAndDrag());
    // 60 frames are 1 s, past the last recorded change at 0.8 s.
    Step(60);
    EXPECT_EQ(heard.button, "DUC");
    // The tap gives "du". The drag gives a touch down, one start and two drags from its two moves,
    // then the touch up ahead of the drag's end.
    EXPECT_EQ(heard.controller, "du"
                                "ds~~ue");
}

// The recorded size, its double with the same shape, a wider portrait and a landscape screen.
INSTANTIATE_TEST_SUITE_P(Screens, ReplayIntoUIAndControllers,
                         ::testing::Values(Vector2Int{540, 960}, Vector2Int{1080, 1920}, Vector2Int{720, 960},
                                           Vector2Int{960, 540}));

} // namespace
} // namespace octolane
