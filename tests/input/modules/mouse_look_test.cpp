/*
 * Turns a head by moving the pointer and checks the yaw, the limit of the pitch and the choice of
 * axes. Each Move() shifts the pointer and runs one frame, in which the look component applies the
 * difference.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "input/modules/mouse_look.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

class MouseLooking : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Done before the component exists, so that the jump to the starting point is not taken
        // for a turn.
        engine::InputFeed::PointerMoved(pointer);
        Step();
        look = &engine::SceneObject::Create("Head").AddComponent<MouseLook>();
        look->primary.isEnabled = false;
    }
    // Moves the pointer by the given pixels within one frame.
    void Move(float x, float y) {
        pointer += engine::Vector2(x, y);
        engine::InputFeed::PointerMoved(pointer);
        Step();
    }

    MouseLook* look = nullptr;
    engine::Vector2 pointer{100, 100};
};

TEST_F(MouseLooking, TurnsByThePointerAndClampsThePitch) {
    Move(5, 0);
    // Two degrees for each pixel.
    EXPECT_NEAR(look->GetTransform().LocalEulerAngles().y, 10, 1e-3f);
    Move(0, 50); // 100 degrees of pitch, clamped to 60
    EXPECT_EQ(look->rotationY, 60);
    // Looking up is a negative angle about x, and -60 reads back as 300.
    EXPECT_NEAR(look->GetTransform().LocalEulerAngles().x, 300, 1e-3f);
}

TEST_F(MouseLooking, YawAloneTurnsNothing) {
    look->axes = RotationAxes::X;
    Move(5, 5);
    EXPECT_EQ(look->GetTransform().LocalEulerAngles(), engine::Vector3::Zero());
}

} // namespace
} // namespace octolane
