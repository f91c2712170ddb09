/*
 * Feeds raw input events and checks what Input reports frame by frame. Events given to InputFeed,
 * or through Tap, show up at the next Step, and the down and up reports last for one frame each.
 * The last test looks keys up by name through reflection instead.
 */
#include <gtest/gtest.h>

#include "engine/core/reflection.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class InputState : public testing::EngineTest {};

TEST_F(InputState, APressAndReleaseThatArriveTogetherAreSpreadOverTwoFrames) {
    // Both events are queued before one step. Code that polls once a frame would miss the tap if
    // they cancelled out, so the release waits for the second frame.
    Tap({100, 200});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(100, 200, 0));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputState, KeysUseTheEnginesCodesAndLosingFocusReleasesWhatIsHeld) {
    InputFeed::KeyDown(KeyCode::D);
    InputFeed::PointerDown(0);
    Step();
    // Letter keys have the code of the lowercase character.
    EXPECT_TRUE(Input::GetKey(static_cast<KeyCode>('d')));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_TRUE(Input::GetButton("Fire1"));
    // No release was fed for the key or the button, so both up reports below come from the loss of
    // focus.
    InputFeed::FocusLost();
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputState, TheFirstTouchIsButtonZeroAndATapKeepsItsBeganFrame) {
    InputFeed::TouchBegan(0, {10, 20});
    InputFeed::TouchEnded(0, {10, 20});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Step();
    // An ended touch stays listed for the frame that reports its end and is gone in the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

TEST(KeyNames, ContentNamesKeysAsTheEnumerationDoes) {
    const TypeInfo& keys = TypeOf<KeyCode>();
    struct Case {
        const char* name;
        KeyCode key;
    };
    for (Case c : {Case{"Space", KeyCode::Space}, Case{"A", KeyCode::A}, Case{"Alpha1", KeyCode::Alpha1},
                   Case{"LeftArrow", KeyCode::LeftArrow}, Case{"F12", KeyCode::F12}, Case{"Mouse0", KeyCode::Mouse0}}) {
        const EnumValue* value = keys.FindEnumValue(c.name);
        // Stops the test before the null result is dereferenced.
        ASSERT_NE(value, nullptr) << c.name;
        EXPECT_EQ(value->value, static_cast<int64_t>(c.key)) << c.name;
    }
}

} // namespace
} // namespace engine
