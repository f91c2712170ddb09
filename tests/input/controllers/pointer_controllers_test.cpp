/*
 * Drives the pointer controllers with simulated presses, moves and releases and checks the events
 * and values they report. A press followed by a move starts a drag, whose first move is swallowed,
 * so most tests make a tiny move before the one they measure. Distances are in screen heights, 500
 * pixels on both axes. The stick and the pad turn the accumulated drag into clamped values and
 * fall back to zero at release. The sling projects the pointer onto a ground plane and raises
 * events of its own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "input/controllers/controller_fixture.h"
#include "input/controllers/dpad_input_controller.h"
#include "input/controllers/input_controller_util.h"
#include "input/controllers/sling_touch_input_controller.h"
#include "input/controllers/vstick_input_controller.h"

namespace octolane {
namespace {

using engine::Vector2;
using engine::Vector3;

class PointerControllers : public testing::ControllerTest {};

TEST_F(PointerControllers, ATapIsATouchWithoutADrag) {
    InputController& controller = MakeController<InputController>();
    Press({500, 250});
    EXPECT_TRUE(controller.IsJustDown());
    EXPECT_EQ(controller.ViewportPosition(), Vector2(0.5f, 0.5f));
    // Frames with the pointer held still must not turn the touch into a drag.
    Step(2);
    Release();
    EXPECT_TRUE(controller.IsJustUp());
    EXPECT_EQ(Events(), "DU");
}

TEST_F(PointerControllers, TheFirstMoveStartsADragAndIsNotCounted) {
    InputController& controller = MakeController<InputController>();
    Press({100, 100});
    Step();
    MoveBy({0.1f, 0});
    // The start and the first drag event come in the same frame, yet the delta of that frame is
    // zero.
    EXPECT_EQ(Events(), "DSd");
    EXPECT_TRUE(controller.HasDragStarted());
    EXPECT_EQ(controller.ViewportDelta(), Vector2::Zero());
    EXPECT_EQ(controller.AccumulatedViewportDelta(), Vector2::Zero());
    MoveBy({0.1f, 0.05f});
    EXPECT_EQ(Events(), "d");
    EXPECT_NEAR(controller.AccumulatedViewportDelta().x, 0.1f, 1e-5f);
    EXPECT_NEAR(controller.AccumulatedViewportDelta().y, 0.05f, 1e-5f);
    Step();
    EXPECT_EQ(Events(), "");
    // A drag that has started counts as dragging only in frames in which the pointer moves.
    EXPECT_FALSE(controller.IsDragging());
    Release();
    // The touch ends before the drag does, and the sum is cleared by then.
    EXPECT_EQ(Events(), "UE");
    EXPECT_EQ(controller.AccumulatedViewportDelta(), Vector2::Zero());
}

TEST_F(PointerControllers, DeltasCountInScreenHeights) {
    InputController& controller = MakeController<InputController>();
    Press({100, 100});
    MoveBy({0.01f, 0});         // starts the drag
    // Set in pixels to show the unit: 250 pixels are a quarter of the width but 250 / 500 = 0.5
    // screen heights. Dividing x by the width would make horizontal drags count half as much as
    // vertical ones.
    pointer += Vector2(250, 0); // a quarter of the width
    engine::InputFeed::PointerMoved(pointer);
    Step();
    EXPECT_NEAR(controller.ViewportDelta().x, 0.5f, 1e-5f);
    pointer += Vector2(0, 125); // a quarter of the height
    engine::InputFeed::PointerMoved(pointer);
    Step();
    EXPECT_NEAR(controller.ViewportDelta().y, 0.25f, 1e-5f);
}

TEST_F(PointerControllers, SwitchingOffDuringADragEndsItAtOnce) {
    InputController& controller = MakeController<InputController>();
    Press({100, 100});
    MoveBy({0.1f, 0});
    // Empties the record, so that the next check sees just what switching off raises.
    Events();
    controller.SetIsActive(false);
    // No Step() comes in between: the end events are raised inside the setter. The pointer is
    // still held, but its later moves and release go unheard.
    EXPECT_EQ(Events(), "UE");
    MoveBy({0.1f, 0});
    Release();
    EXPECT_EQ(Events(), "");
}

TEST_F(PointerControllers, TheStickFollowsTheClampedDrag) {
    struct Case {
        float drag;
        bool changes;
        float value;
    };
    // The stick is full at 0.025 screen heights, so 0.0125 gives 0.5 and 0.05 is clamped to 1. A
    // drag of 0.004 would be 0.16 but is too small to change the stick.
    for (Case c : {Case{0.004f, false, 0}, Case{0.0125f, true, 0.5f}, Case{0.05f, true, 1}}) {
        VStickInputController& stick = MakeController<VStickInputController>();
        Press({500, 250});
        MoveBy({0.001f, 0});
        MoveBy({c.drag, 0});
        EXPECT_EQ(stick.Direction() != Vector2::Zero(), c.changes) << c.drag;
        EXPECT_NEAR(stick.Value(), c.value, 1e-4f) << c.drag;
        Release();
        EXPECT_EQ(stick.Value(), 0);
        EXPECT_EQ(stick.Direction(), Vector2::Zero());
        // Removed at once, so that the next case's pointer drives one stick only.
        engine::DestroyImmediate(stick.Object());
    }
}

TEST_F(PointerControllers, TheStickTurnsTowardANewDragAndAnnouncesChangesOnce) {
    VStickInputController& stick = MakeController<VStickInputController>();
    int updates = 0;
    struct Counter {
        int& count;
        void Heard(Vector2, float) { ++count; }
    } counter{updates};
    stick.VStickUpdate.Add(&counter, &Counter::Heard);
    Press({500, 250});
    MoveBy({0.001f, 0});
    MoveBy({0.05f, 0});
    EXPECT_EQ(stick.Direction(), Vector2(1, 0));
    MoveBy({-0.025f, 0.025f}); // the clamped sum now points straight up
    // The drag of 0.05 was clamped to 0.025, which is why a move of -0.025 brings x back to 0. The
    // direction does not jump to (0, 1): it becomes (1, 2) at unit length, 1 / 2.236 = 0.447 and 2
    // / 2.236 = 0.894, so it still leans toward the old one.
    EXPECT_NEAR(stick.Direction().x, 0.447f, 1e-3f);
    EXPECT_NEAR(stick.Direction().y, 0.894f, 1e-3f);
    // Counts from here on: the release reports the return to zero once, and the idle frame after
    // it reports nothing.
    updates = 0;
    Release();
    Step();
    EXPECT_EQ(updates, 1);
}

TEST_F(PointerControllers, ThePadClampsEachAxis) {
    DPadInputController& pad = MakeController<DPadInputController>();
    pad.fullHorizontalInputViewportDistance = 0.5f;
    pad.fullVerticalInputViewportDistance = 0.5f;
    // Pressed high up, because the pull of 0.75 screen heights is 375 pixels down and ends at y =
    // 25, still on the screen.
    Press({500, 400});
    MoveBy({0.001f, 0});
    MoveBy({0.25f, -0.75f});
    // The axes are clamped separately: 0.25 / 0.5 = 0.5 stays, while -0.75 / 0.5 = -1.5 becomes -1
    // without shrinking the other.
    EXPECT_NEAR(pad.HAxis(), 0.5f, 1e-4f);
    EXPECT_EQ(pad.VAxis(), -1);
    Release();
    EXPECT_EQ(pad.HAxis(), 0);
    EXPECT_EQ(pad.VAxis(), 0);
}

class Slings : public testing::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // Looking straight down at a ground plane whose forward axis points up at the camera.
        cameraObject->GetTransform().SetPosition({0, 10, 0});
        cameraObject->GetTransform().SetEulerAngles({90, 0, 0});
        ground = &engine::SceneObject::Create("Ground").GetTransform();
        ground->SetEulerAngles({-90, 0, 0});
        sling = &MakeController<SlingTouchInputController>();
        sling->groundPlane = ground;
        sling->OnSlingStarted.Add(this, &Slings::Heard<'s'>);
        sling->OnSlung.Add(this, &Slings::Heard<'~'>);
        sling->OnSlingEnded.Add(this, &Slings::Heard<'e'>);
    }
    // Keeps the sling's events apart from the controller's own, which Events() returns; the base
    // class's handler is private.
    template <char C>
    void Heard() {
        slingEvents += C;
    }

    engine::Transform* ground = nullptr;
    SlingTouchInputController* sling = nullptr;
    std::string slingEvents;
};

TEST_F(Slings, AReleaseWithoutAPullSlingsNothing) {
    Press({500, 250});
    EXPECT_EQ(sling->slingState, SlingState::Touched);
    // The centre of the screen lies straight below the camera, at the world origin.
    EXPECT_NEAR(sling->SlingFrom.x, 0, 1e-4f);
    Release();
    EXPECT_EQ(slingEvents, "");
    // The sling keeps back the plain touch events, so even down and up are missing.
    EXPECT_EQ(Events(), "");
}

TEST_F(Slings, APullSlingsOnceItEnds) {
    Press({500, 250});
    MoveBy({0.1f, 0});
    MoveBy({0.1f, 0});
    EXPECT_EQ(sling->slingState, SlingState::Dragged);
    EXPECT_GT(sling->SlingDelta().x, 0);
    Release();
    EXPECT_EQ(slingEvents, "s~~e");
    // Of the controller's own events only the start and end of the drag come through, without
    // down, up or the drags between.
    EXPECT_EQ(Events(), "SE");
    EXPECT_EQ(sling->SlingFrom, Vector3::Zero());
    EXPECT_EQ(sling->SlingTo, Vector3::Zero());
}

TEST_F(PointerControllers, OrientationAxesFollowTheScreenOnThePlane) {
    InputController& controller = MakeController<InputController>();
    // A camera behind and above, pitched down and turned right: screen up runs away from it on the ground.
    cameraObject->GetTransform().SetPosition({0, 10, -10});
    cameraObject->GetTransform().SetEulerAngles({45, 90, 0});
    Vector3 forward, right;
    NewTouchInputControllerExtensions::GetOrientationAxis(controller, nullptr, forward, right);
    // A yaw of 90 degrees turns the view from z to x. The downward part caused by the pitch is
    // dropped and the rest brought back to length 1, so steepness does not shorten the axis.
    EXPECT_EQ(forward, Vector3(1, 0, 0));
    EXPECT_EQ(right, Vector3(0, 0, -1));
}

} // namespace
} // namespace octolane
