/*
 * Drives an InputCursor with simulated pointer presses and reads back whether its picture is
 * active, where it is, how opaque it is and how it is scaled. The fixture builds the canvas, the
 * cursor and its picture, and the tests then change single settings before they press. Expected
 * values depend on the step length of 1/60 s.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/image.h"
#include "input/replay/input_cursor.h"

namespace octolane {
namespace {

using engine::Vector2;

/// A cursor on an overlay canvas of 540 x 960, with a picture that shows in 0.25 s and hides in 0.25 s.
class Cursors : public engine::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
        engine::RectTransform& area = Element("Cursor", {0, 0}, {0, 0}, {0, 0});
        engine::RectTransform& picture = Element("Picture", {0, 0}, {0, 0}, {50, 50}, &area);
        picture.Object().AddComponent<engine::Image>();
        // The object is inactive while the cursor is added, so graphic is already set when the
        // cursor first becomes active.
        area.Object().SetActive(false);
        cursor = &area.Object().AddComponent<InputCursor>();
        cursor->graphic = picture.GetTransform();
        area.Object().SetActive(true);
        Step();
    }

    bool Shown() const { return cursor->graphic->Object().ActiveSelf(); }
    float Alpha() const { return cursor->image->GetColor().a; }

    InputCursor* cursor = nullptr;
};

TEST_F(Cursors, ShowsWherePressedAndHidesAtTheRelease) {
    EXPECT_FALSE(Shown());
    PointerDown({270, 480});
    Step();
    EXPECT_TRUE(Shown());
    EXPECT_NEAR(cursor->graphic->Position().x, 270, 1e-3f);
    EXPECT_NEAR(cursor->graphic->Position().y, 480, 1e-3f);
    // 30 frames are 0.5 s, well past the 0.25 s that showing takes, so alpha and scale have
    // reached 1.
    Step(30);
    EXPECT_NEAR(Alpha(), 1, 1e-4f);
    EXPECT_NEAR(cursor->graphic->LocalScale().x, 1, 1e-4f);
    PointerUp({270, 480});
    Step(30);
    EXPECT_FALSE(Shown());
}

TEST_F(Cursors, AMinimumTimeCountsFromThePressAndAgainFromTheRelease) {
    cursor->minDurationToShow = 0.5f;
    PointerDown({100, 100});
    // 25 frames are about 0.42 s, short of the 0.5 s minimum; 25 more make 0.83 s, past 0.5 +
    // 0.25.
    Step(25);
    EXPECT_TRUE(Shown());
    Step(25); // past 0.5 s and the hide, with the finger still down
    EXPECT_FALSE(Shown());
    PointerUp({100, 100});
    Step();
    // The release sets the wait to 0.5 s again, and one frame takes about 0.017 s off it.
    EXPECT_GT(cursor->timeToWaitBeforeHiding, 0.45f);
}

TEST_F(Cursors, MirrorsBySideOfItsReference) {
    cursor->horizontalOrientation = CursorOrientation::MirrorAxisSign;
    // With no time spent animating in, the sign of the scale can be read after a single frame.
    cursor->animateFrom.duration = 0;
    PointerDown({100, 100});
    Step();
    EXPECT_GT(cursor->graphic->LocalScale().x, 0);
    cursor->horizontalOrientation = CursorOrientation::MirrorAxisSignInverse;
    Step();
    EXPECT_LT(cursor->graphic->LocalScale().x, 0);
}

} // namespace
} // namespace octolane
