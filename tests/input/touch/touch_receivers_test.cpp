/*
 * Presses and releases the pointer on and off a Clickable and checks the events it announces, its
 * IsDown state and the routines that wait for it. Heard counts the events, and Waiter runs a
 * waiting routine and notes its end. Pointer changes take effect at the next Step, so the tests
 * step before they check. A press begins on the area, and a release ends it wherever the pointer
 * is, but it counts as a click on the area alone.
 */
#include <gtest/gtest.h>

#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/ui_fixture.h"
#include "input/touch/clickable.h"

namespace octolane {
namespace {

using engine::Vector2;

/// Notes when a routine it runs has ended.
class Waiter : public engine::Component {
public:
    // Taken by value, so the awaited routine lives in this coroutine's frame for as long as the
    // wait lasts.
    engine::Routine Await(engine::Routine wait) {
        co_await std::move(wait);
        done = true;
    }
    bool done = false;
};
REFLECT(Waiter, engine::Component) {}

/// Counts what a receiver announces.
struct Heard {
    int downs = 0, ups = 0, clicks = 0;
    void Down() { ++downs; }
    void Up() { ++ups; }
    void Click() { ++clicks; }
};

class TouchReceivers : public engine::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
        canvasObject->AddComponent<engine::GraphicRaycaster>();
        engine::SceneObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        // A 200 x 200 area in the middle of a 540 x 960 screen.
        button = &Element("Button", {0.5f, 0.5f}, {0, 0}, {200, 200}).Object().AddComponent<Clickable>();
        button->OnTouchDown.Add(&heard, &Heard::Down);
        button->OnTouchUp.Add(&heard, &Heard::Up);
        button->OnClick.Add(&heard, &Heard::Click);
        waiter = &engine::SceneObject::Create("Waiter").AddComponent<Waiter>();
        Step();
    }

    static constexpr Vector2 Inside{270, 480};
    static constexpr Vector2 Outside{20, 20};

    Clickable* button = nullptr;
    Waiter* waiter = nullptr;
    Heard heard;
};

TEST_F(TouchReceivers, APressAndReleaseOnTheAreaIsAClick) {
    PointerDown(Inside);
    Step();
    EXPECT_TRUE(button->IsDown());
    EXPECT_EQ(heard.downs, 1);
    PointerUp(Inside);
    Step();
    EXPECT_FALSE(button->IsDown());
    EXPECT_EQ(heard.ups, 1);
    EXPECT_EQ(heard.clicks, 1);
}

TEST_F(TouchReceivers, AReleaseElsewhereEndsThePressWithoutAClick) {
    PointerDown(Inside);
    Step();
    PointerUp(Outside);
    Step();
    EXPECT_FALSE(button->IsDown());
    EXPECT_EQ(heard.ups, 1);
    EXPECT_EQ(heard.clicks, 0);
}

TEST_F(TouchReceivers, DisablingAHeldAreaEndsThePressOnce) {
    PointerDown(Inside);
    Step();
    button->SetEnabled(false);
    // No step in between: disabling ends the press at once and announces the up itself.
    EXPECT_FALSE(button->IsDown());
    EXPECT_EQ(heard.ups, 1);
    // Enabled again while the pointer is still down: that is no new press, and the release that
    // follows has no press left to end, so both counts stay at 1.
    button->SetEnabled(true);
    PointerUp(Inside);
    Step();
    EXPECT_EQ(heard.downs, 1);
    EXPECT_EQ(heard.ups, 1);
}

TEST_F(TouchReceivers, AWaitForAPressNeedsAFreshOne) {
    PointerDown(Inside);
    Step();
    // The wait starts while the area is already held. That press does not count, and neither does
    // its release; the next one ends the wait.
    waiter->StartRoutine(waiter->Await(button->WaitForTouchDown()));
    Step(3);
    EXPECT_FALSE(waiter->done);
    PointerUp(Inside);
    Step(2);
    EXPECT_FALSE(waiter->done);
    PointerDown(Inside);
    Step();
    EXPECT_TRUE(waiter->done);
}

TEST_F(TouchReceivers, AWaitEndsAtTheFirstFrameThatFindsThePress) {
    waiter->StartRoutine(waiter->Await(button->WaitForPress()));
    // Starting the routine runs it up to its first wait, and with nothing pressed it must not end
    // there.
    EXPECT_FALSE(waiter->done);
    Step(2);
    EXPECT_FALSE(waiter->done);
    PointerDown(Inside);
    Step();
    EXPECT_TRUE(waiter->done);
}

TEST_F(TouchReceivers, WaitsForAReleaseEndWhereverThePointerIs) {
    for (bool click : {false, true}) {
        waiter->done = false;
        // The wait begins before the press, so it has to sit through the press and the two held
        // frames.
        waiter->StartRoutine(waiter->Await(click ? button->WaitForClick() : button->WaitForTouchUp()));
        PointerDown(Inside);
        Step(2);
        EXPECT_FALSE(waiter->done);
        // Released off the area, which announces no click, yet WaitForClick ends just as
        // WaitForTouchUp does.
        PointerUp(Outside);
        Step();
        EXPECT_TRUE(waiter->done) << click;
    }
}

TEST_F(TouchReceivers, TheAreaIsHitButDrawsNothing) {
    engine::UIMesh mesh;
    button->PopulateMesh(mesh);
    // The other tests show that the area receives presses; here it adds no vertices, so it takes
    // input without being visible.
    EXPECT_TRUE(mesh.vertices.empty());
}

} // namespace
} // namespace octolane
