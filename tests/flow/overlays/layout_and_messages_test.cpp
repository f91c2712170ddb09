/*
 * Checks the rectangle helpers, normalized insets, raycaster switches and phone mask on a test
 * canvas, and then the timed show of a popping message. The layout tests mostly call a static
 * helper and compare the resulting size or position with values that follow from the pivot and the
 * parent's size. The message tests share one inactive element: each test sets the durations and
 * finish action first, because activating the object starts the show. From then on Step moves the
 * show forward, at about 60 frames a second.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/ui_fixture.h"
#include "flow/hud/popping_message.h"
#include "flow/layout/phone_mask.h"
#include "flow/layout/rect_transform_extensions.h"
#include "flow/layout/ui_helpers.h"

namespace octolane {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

class UILayout : public engine::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
    }
};

TEST_F(UILayout, SizesChangeAroundThePivot) {
    struct Case {
        Vector2 pivot;
        float leftMove, rightMove;
    };
    // The extra 40 of width is shared out by the pivot: the left edge moves by -pivot.x * 40 and
    // the right edge by (1 - pivot.x) * 40. A pivot of 0 gives 0 and 40, and a pivot of 0.5 gives
    // -20 and 20.
    for (Case c : {Case{{0, 0.5f}, 0, 40}, Case{{0.5f, 0.5f}, -20, 20}}) {
        engine::RectTransform& rect = Element("Rect", {0.5f, 0.5f}, {0, 0}, {100, 50});
        rect.SetPivot(c.pivot);
        // Taken after the pivot is set, so the differences below measure SetWidth alone.
        Vector2 left = rect.OffsetMin(), right = rect.OffsetMax();
        RectTransformExtensions::SetWidth(rect, 140);
        EXPECT_FLOAT_EQ(rect.OffsetMin().x - left.x, c.leftMove);
        EXPECT_FLOAT_EQ(rect.OffsetMax().x - right.x, c.rightMove);
        EXPECT_FLOAT_EQ(RectTransformExtensions::GetHeight(rect), 50);
    }
}

TEST_F(UILayout, CornersArePlacedFromThePivot) {
    engine::RectTransform& rect = Element("Rect", {0.5f, 0.5f}, {0, 0}, {100, 50});
    // A depth other than zero shows that the corner helpers change x and y and leave z as it was.
    rect.GetTransform().SetLocalPosition({0, 0, 3});
    // The centre pivot lies half the size away from the corner, so putting the left bottom corner
    // at the origin puts the pivot at (50, 25). The right top corner gives the same distances with
    // the signs turned.
    RectTransformExtensions::SetLeftBottomPosition(rect, {0, 0});
    EXPECT_EQ(rect.GetTransform().LocalPosition(), (Vector3{50, 25, 3}));
    RectTransformExtensions::SetRightTopPosition(rect, {0, 0});
    EXPECT_EQ(rect.GetTransform().LocalPosition(), (Vector3{-50, -25, 3}));

    // With the pivot off centre, each corner is found from it, and the pivot itself is placed as it is given.
    rect.SetPivot({0.25f, 0.75f});
    // With this pivot the left edge is 25 away, the right edge 75, the top 12.5 and the bottom
    // 37.5. Putting the left top corner at the origin thus leaves the pivot at (25, -12.5), and
    // the right bottom corner leaves it at (-75, 37.5).
    struct Case {
        const char* name;
        void (*place)(engine::RectTransform&, Vector2);
        Vector3 expected;
    } cases[] = {
        {"LeftTop", RectTransformExtensions::SetLeftTopPosition, {25, -12.5f, 3}},
        {"RightBottom", RectTransformExtensions::SetRightBottomPosition, {-75, 37.5f, 3}},
        {"PositionOfPivot", RectTransformExtensions::SetPositionOfPivot, {0, 0, 3}},
    };
    // Each helper sets x and y outright, so the cases don't depend on where the previous one left
    // the rectangle.
    for (const Case& c : cases) {
        c.place(rect, {0, 0});
        EXPECT_EQ(rect.GetTransform().LocalPosition(), c.expected) << c.name;
    }
}

TEST_F(UILayout, PivotAndAnchorsTogetherAndTheDefaultScale) {
    engine::RectTransform& rect = Element("Rect", {0.5f, 0.5f}, {0, 0}, {100, 50});
    rect.GetTransform().SetLocalScale({3, 3, 3});
    // One vector serves as pivot and as both anchors. The anchors stay together in one point, so
    // the size does not depend on the parent and remains 100 by 50.
    RectTransformExtensions::SetPivotAndAnchors(rect, {1, 0});
    EXPECT_EQ(rect.Pivot(), Vector2(1, 0));
    EXPECT_EQ(rect.AnchorMin(), Vector2(1, 0));
    EXPECT_EQ(rect.AnchorMax(), Vector2(1, 0));
    EXPECT_EQ(RectTransformExtensions::GetSize(rect), Vector2(100, 50));
    RectTransformExtensions::SetDefaultScale(rect);
    EXPECT_EQ(rect.GetTransform().LocalScale(), Vector3::One());
}

TEST_F(UILayout, NormalizedInsetsSpanTheParentAndInsetItsHeight) {
    engine::RectTransform& parent = Element("Parent", {0.5f, 0.5f}, {0, 0}, {600, 1000});
    engine::RectTransform& pane = Element("Pane", {0.5f, 0.5f}, {30, 30}, {10, 10}, &parent);
    // The third inset trims the top: 0.1 of the parent's 1000 leaves a height of 900, and the
    // centre drops by half of the 100 removed, to -50. The starting offset of 30 and size of 10
    // are overwritten.
    RectTransformUtil::ApplyNormalizedInsets(pane, 0.2f, 0.2f, 0.1f, 0);
    EXPECT_FLOAT_EQ(pane.Size().y, 900);
    EXPECT_FLOAT_EQ(pane.Size().x, 600) << "left and right are not applied";
    EXPECT_FLOAT_EQ(pane.AnchoredPosition().y, -50);

    // An object without a parent has nothing to measure the insets against. The call must log the
    // error and leave the rectangle unchanged.
    SceneObject& root = SceneObject::Create("Root");
    engine::RectTransform& lone = root.AddComponent<engine::RectTransform>();
    lone.SetSizeDelta({10, 10});
    ExpectError("This rect transform has no parent rect transform");
    RectTransformUtil::ApplyNormalizedInsets(lone, 0, 0, 0.1f, 0);
    EXPECT_EQ(lone.Size(), (Vector2{10, 10}));
}

TEST_F(UILayout, ASafeAreaPaneFillsItsParentBeforeItsFirstFrame) {
    engine::RectTransform& parent = Element("Parent", {0.5f, 0.5f}, {0, 0}, {600, 1000});
    // Starts small and off centre, so the checks below hold only if the component has rewritten
    // both size and position.
    engine::RectTransform& pane = Element("Pane", {0.5f, 0.5f}, {30, 30}, {10, 10}, &parent);
    pane.Object().AddComponent<IPhoneXAwarePane>();
    Step();
    EXPECT_EQ(pane.Size(), (Vector2{600, 1000}));
    EXPECT_EQ(pane.AnchoredPosition(), (Vector2{0, 0}));
}

TEST_F(UILayout, RaycasterSwitchesWorkOnTheNearestCanvasAndDoNothingWithoutOne) {
    engine::RectTransform& child = Element("Child", {0.5f, 0.5f}, {0, 0}, {10, 10});
    CanvasUtil::InstallGraphicRaycasterOnCanvas(child.GetTransform());
    EXPECT_NE(canvasObject->GetComponent<engine::GraphicRaycaster>(), nullptr);
    CanvasUtil::UninstallGraphicRaycasterOnCanvas(child.GetTransform());
    // The removed raycaster is looked for after a frame has passed, so the removal need not take
    // effect within the call.
    Step();
    EXPECT_EQ(canvasObject->GetComponent<engine::GraphicRaycaster>(), nullptr);

    // This object has no canvas above it. Installing must not put a raycaster on the object
    // itself, and uninstalling must cope with finding nothing.
    SceneObject& outside = SceneObject::Create("Outside");
    CanvasUtil::InstallGraphicRaycasterOnCanvas(outside.GetTransform());
    CanvasUtil::UninstallGraphicRaycasterOnCanvas(outside.GetTransform());
    EXPECT_EQ(outside.GetComponent<engine::GraphicRaycaster>(), nullptr);
}

TEST_F(UILayout, PointerPositionsAreReadInTheRectanglesOwnSpace) {
    engine::RectTransform& rect = Element("Rect", {0.5f, 0.5f}, {0, 0}, {100, 100}); // centred at (270, 480)
    engine::PointerEvent event;
    event.position = {300, 500};
    event.delta = {10, -5};
    // The local position is the pointer minus the centre: (300 - 270, 500 - 480). The previous
    // position first takes away the delta, giving (290, 505) on screen and (20, 25) in the
    // rectangle.
    EXPECT_EQ(RectTransformExtensions::GetLocalMousePosition(rect, event), (Vector2{30, 20}));
    EXPECT_EQ(RectTransformExtensions::GetLocalMousePreviousPosition(rect, event), (Vector2{20, 25}));
    engine::RectTransform& child = Element("Child", {0.5f, 0.5f}, {0, 0}, {10, 10}, &rect);
    // Seen from a child turned by 90 degrees, a screen delta (x, y) becomes (y, -x), so (10, -5)
    // turns into (-5, -10).
    child.GetTransform().SetLocalEulerAngles({0, 0, 90});
    Vector3 delta = RectTransformExtensions::GetLocalDeltaFromEventData(child, event);
    EXPECT_NEAR(delta.x, -5, 1e-4) << "turned with the child";
    EXPECT_NEAR(delta.y, -10, 1e-4);
}

TEST_F(UILayout, APhoneMaskTurnsWithTheOrientationAndShowsWhatItIsAskedTo) {
    SceneObject& object = SceneObject::Create("Phone Mask");
    PhoneMask& phone = object.AddComponent<PhoneMask>();
    engine::RectTransform& mask = Element("Mask", {0.5f, 0.5f}, {0, 0}, {540, 960});
    engine::RectTransform& left = Element("Left", {0, 0}, {0, 0}, {0, 0});
    SceneObject& zones = SceneObject::Create("Safe Zone");
    phone.mask = mask;
    phone.leftMargin = left;
    phone.safeZone = zones;
    phone.maskZone = mask.Object();
    phone.orientation = ScreenOrientation::LandscapeLeft;
    phone.showMask = true;
    phone.marginSize = 44;
    // The component was added to an active object before its fields were set, so this call is what
    // applies them. Landscape left turns the mask by -90 degrees, which reads back as 270, and the
    // margin size becomes the width of the left margin.
    phone.UpdateVisibility();
    EXPECT_NEAR(mask.GetTransform().LocalEulerAngles().z, 270, 1e-3);
    EXPECT_TRUE(mask.Object().ActiveSelf());
    EXPECT_FALSE(zones.ActiveSelf());
    EXPECT_EQ(left.SizeDelta(), (Vector2{44, 0}));
}

// Holds one message element that is left inactive by SetUp, so that a test can change its settings
// before SetActive(true) starts the show.
class PoppingMessages : public engine::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
        engine::RectTransform& rect = Element("Message", {0.5f, 0.5f}, {0, 0}, {200, 80});
        object = &rect.Object();
        object->SetActive(false);
        group = &object->AddComponent<engine::CanvasGroup>();
        message = &object->AddComponent<PoppingMessage>();
    }

    // Reads the local height, which the scrolls change: it goes from 0 to 1 on the way in and to 2
    // on the way out.
    float Y() const { return object->GetTransform().LocalPosition().y; }

    /// How often the element blinks out over the frames.
    int CountBlinks(int frames) {
        int blinksOut = 0;
        // Only the step from visible to below 0.05 is counted, so a blink that stays dark for
        // several frames counts once. A count begun while the element is already dark takes that
        // darkness as its first blink.
        bool wasDown = false;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            bool down = group->Alpha() < 0.05f;
            if (down && !wasDown) ++blinksOut;
            wasDown = down;
        }
        return blinksOut;
    }

    SceneObject* object = nullptr;
    engine::CanvasGroup* group = nullptr;
    PoppingMessage* message = nullptr;
};

TEST_F(PoppingMessages, TheDefaultShowFadesInBlinksThriceAndFadesOutThenStays) {
    object->SetActive(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    // Half a second in, the fade is complete while the scroll is halfway, so the two run side by
    // side and the blinking has to wait for the longer one.
    Step(30);
    EXPECT_NEAR(group->Alpha(), 1, 1e-4);
    EXPECT_NEAR(Y(), 0.5f, 0.02f) << "the scroll-in runs for a second";
    Step(30);
    EXPECT_NEAR(Y(), 1, 1e-4);
    EXPECT_EQ(CountBlinks(90), 3);
    // Asserted, not just expected, because the later checks make sense only once the scroll-out
    // has ended.
    ASSERT_TRUE(StepUntil([&] { return Y() > 1.999f; }, 60));
    EXPECT_NEAR(group->Alpha(), 0, 1e-4);
    Step(10);
    EXPECT_TRUE(object->ActiveSelf()) << "None leaves the element as it is";
}

TEST_F(PoppingMessages, WithNothingToShowTheMessageGoesStraightToItsFinish) {
    message->fadeInDuration = message->scrollInDuration = message->blinkCount = 0;
    message->fadeOutDuration = message->scrollOutDuration = 0;
    message->actionOnFinish = ActionOnFinish::Inactive;
    // A value that is neither 0 nor 1, so that even a fade of zero length would be noticed if it
    // wrote its end value.
    group->SetAlpha(0.7f);
    // The whole show runs inside this call: no frame is stepped before the object is found
    // inactive again.
    object->SetActive(true);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.7f);
    EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(PoppingMessages, AnEndlessBlinkWithNothingToBlinkWaitsAFrameEachRound) {
    message->fadeInDuration = message->scrollInDuration = message->blinkCount = 0;
    message->blinkToInfinity = true;
    uint64_t frame = engine::Time::FrameCount();
    // With no blink to wait for, an endless loop that did not give up a frame each round would
    // never return from this call.
    object->SetActive(true);
    Step(3);
    EXPECT_EQ(engine::Time::FrameCount(), frame + 3) << "the game goes on";
    EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(PoppingMessages, AFractionalCountBlinksOnceMoreAndACallbackWithoutTargetDoesNothing) {
    message->fadeInDuration = message->scrollInDuration = 0;
    message->fadeOutDuration = message->scrollOutDuration = 0;
    // The half counts as a full round, so 2.5 gives three blinks and not two.
    message->blinkCount = 2.5f;
    // The callback itself is left unset, so finishing must neither fail nor switch the object off.
    message->actionOnFinish = ActionOnFinish::Callback;
    object->SetActive(true);
    EXPECT_EQ(CountBlinks(120), 3);
    EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(PoppingMessages, DisablingStopsTheShowAndPutsTheElementBack) {
    int finished = 0;
    message->actionOnFinish = ActionOnFinish::Callback;
    message->callbackOnFinish = [&finished](PoppingMessage&) { ++finished; };
    object->SetActive(true);
    // Twenty frames are a third of the one-second scroll-in, so the element is well off its
    // starting height when it is disabled.
    Step(20);
    EXPECT_GT(Y(), 0.1f);
    object->SetActive(false);
    EXPECT_FLOAT_EQ(Y(), 0);
    object->SetActive(true);
    // Over six seconds, far longer than the show. A count of one means that the interrupted run
    // never finished and that the replay did not finish twice.
    Step(400);
    EXPECT_EQ(finished, 1) << "the replay runs to its finish once";
}

} // namespace
} // namespace octolane
