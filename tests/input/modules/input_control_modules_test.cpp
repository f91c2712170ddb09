/*
 * Checks the modules that turn controller input into movement of transforms, cameras and bodies.
 * Input comes either from a simulated pointer, through Press() and MoveBy(), or straight from
 * SetVStickState(), which skips the pointer. Step() then runs frames of 1/60 s in which the
 * modules act. Modules that subscribe to a controller are built with MakeModule(); the others get
 * their controller after waking and pick up its state in the next frame. Strafing is tested on a
 * plain parameter object that the test applies itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "input/controllers/controller_fixture.h"
#include "input/controllers/dpad_input_controller.h"
#include "input/controllers/vstick_input_controller.h"
#include "input/modules/move_around_pivot_vstick_icm.h"
#include "input/modules/move_by_vstick_icm.h"
#include "input/modules/move_camera_target_vstick_icm.h"
#include "input/modules/move_direction_arrow_vstick_icm.h"
#include "input/modules/move_to_icm.h"
#include "input/modules/steering_icms.h"
#include "input/modules/strafe_by_drag_parameters.h"

namespace octolane {
namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

/// A camera looking straight down at the ground, so that screen right is world x and screen up is world z.
class ControlModules : public testing::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // The position only has to be above the ground; the pitch of 90 degrees is what lines the
        // screen up with x and z.
        cameraObject->GetTransform().SetPosition({0, 10, 0});
        cameraObject->GetTransform().SetEulerAngles({90, 0, 0});
    }
    Transform& MakeTransform(const char* name) { return SceneObject::Create(name).GetTransform(); }

    /// A module that subscribes when it wakes, woken once its controller is set.
    template <class T, class C>
    T& MakeModule(engine::Ref<C> T::* controllerField, C& controller) {
        // The field is passed as a member pointer because the modules name it differently,
        // inputController or vStickController. The holder starts inactive since a component added
        // to an active object would wake at once, with the field still empty.
        SceneObject& holder = SceneObject::Create("Module");
        holder.SetActive(false);
        T& module = holder.AddComponent<T>();
        module.*controllerField = controller;
        holder.SetActive(true);
        return module;
    }
};

TEST_F(ControlModules, MoveToGlidesTheWholeDragEverSlower) {
    auto& controller = MakeController<InputController>();
    Transform& moved = MakeTransform("Moved");
    auto& module = MakeModule(&MoveToICM::inputController, controller);
    module.movedTransform = moved;

    Press({500, 250});
    MoveBy({0.001f, 0}); // starts the drag
    MoveBy({0.05f, 0});
    MoveBy({0.05f, 0});
    Release();
    // Part of the way has been covered during the drag already, so steps are measured from here.
    float travelled = moved.Position().x;
    // Full speed while more than a unit is left, then slower in proportion to what is left.
    float firstStep = 0, lastStep = 1e9f;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        float step = moved.Position().x - travelled;
        travelled = moved.Position().x;
        EXPECT_LE(step, lastStep + 1e-6f);
        if (frame == 0) firstStep = step;
        lastStep = step;
    }
    EXPECT_LT(lastStep, firstStep * 0.8f);
    // What has been covered and what is left always add up to the drag: 0.05 + 0.05 = 0.1 screen
    // heights make 1.5 units, 15 for each screen height. The opening move of 0.001 is not part of
    // it.
    EXPECT_NEAR(moved.Position().x + module.remainingTranslation.x, 1.5f, 1e-3f);
    EXPECT_NEAR(moved.Position().z, 0, 1e-4f);
    // The closer it gets the slower it goes, so the end takes long and is compared more loosely.
    Step(600);
    EXPECT_NEAR(moved.Position().x, 1.5f, 1e-2f);
}

TEST_F(ControlModules, MoveByStickGoesAtTheMappedSpeedAndStopsAtRelease) {
    auto& stick = MakeController<VStickInputController>();
    Transform& moved = MakeTransform("Moved");
    Transform& oriented = MakeTransform("Oriented");
    auto& module = MakeModule(&MoveByVStickICM::vStickController, stick);
    module.movedTransform = moved;
    module.orientedTransform = oriented;

    // Both values are expected to give the same speed, 2 units in the 60 frames of one second: by
    // default the speed does not grow with the stick.
    for (float value : {0.1f, 1.0f}) {
        // Back to the origin, so that each value is measured on its own.
        moved.SetPosition({});
        stick.SetVStickState({0, 1}, value);
        Step(60);
        EXPECT_NEAR(moved.Position().z, 2, 1e-3f) << value;
    }
    EXPECT_EQ(oriented.Forward(), Vector3(0, 0, 1));
    stick.SetVStickState({}, 0);
    // Taken before the next frame, so there must be no coasting at all after the stick is let go.
    Vector3 stopped = moved.Position();
    Step(5);
    EXPECT_EQ(moved.Position(), stopped);

    // A step this small still moves the object but must not turn it, so the facing stays as it
    // was.
    module.MoveOf({0.0005f, 0, 0});
    EXPECT_EQ(oriented.Forward(), Vector3(0, 0, 1));
    EXPECT_NEAR(moved.Position().x, 0.0005f, 1e-6f);
}

TEST_F(ControlModules, AroundPivotOffsetsByTheSticksValue) {
    auto& stick = MakeController<VStickInputController>();
    auto& module = SceneObject::Create("Module").AddComponent<MoveAroundPivotVStickICM>();
    module.vStickController = stick;
    module.movedTransform = MakeTransform("Moved");
    module.pivotTransform = MakeTransform("Pivot");
    // Away from the origin, so that an offset from the pivot cannot be mistaken for a world
    // position.
    module.pivotTransform->SetPosition({5, 0, 5});
    struct Case {
        float value;
        float offset;
    };
    // The offset is not simply the value: half the stick gives 0.525, while a stick at rest puts
    // the object exactly on the pivot.
    for (Case c : {Case{1, 1}, Case{0.5f, 0.525f}, Case{0, 0}}) {
        stick.SetVStickState(c.value > 0 ? Vector2(1, 0) : Vector2(), c.value);
        Step();
        EXPECT_EQ(module.movedTransform->Position(), Vector3(5 + c.offset, 0, 5)) << c.value;
    }
}

TEST_F(ControlModules, TheDirectionArrowGrowsWithTheStick) {
    auto& stick = MakeController<VStickInputController>();
    auto& module = SceneObject::Create("Module").AddComponent<MoveDirectionArrowVStickICM>();
    module.vStickController = stick;
    module.directionArrow = MakeTransform("Arrow");
    for (float value : {0.0f, 0.5f, 1.0f}) {
        stick.SetVStickState({1, 0}, value);
        Step();
        // The arrow moves out and grows together: at 0.5 it sits at 3.5 with half its size, and at
        // 0 it has no size and so cannot be seen.
        EXPECT_NEAR(module.directionArrow->LocalPosition().z, 3 + value, 1e-5f);
        EXPECT_NEAR(module.directionArrow->LocalScale().x, value, 1e-5f);
    }
}

TEST_F(ControlModules, TheCameraTargetFollowsTheStickOutAndBack) {
    auto& stick = MakeController<VStickInputController>();
    auto& module = SceneObject::Create("Module").AddComponent<MoveCameraTargetVStickICM>();
    module.vStickController = stick;
    module.cameraTarget = MakeTransform("Target");
    module.moveToTargetMotion = {0, 0, 1};
    module.moveBackToZeroMotion = {0, 0, 1};
    stick.SetVStickState({0, 1}, 0.5f);
    Step();
    EXPECT_EQ(module.targetValue, 0.5f);
    // One frame with these motions takes the target to 5 at half the stick, and one more brings it
    // back to 2 at rest, so rest is not at zero.
    EXPECT_NEAR(module.cameraTarget->LocalPosition().z, 5, 1e-5f);
    stick.SetVStickState({}, 0);
    Step();
    EXPECT_NEAR(module.cameraTarget->LocalPosition().z, 2, 1e-5f);
}

TEST_F(ControlModules, TheWheelSetsATurningRate) {
    auto& pad = MakeController<DPadInputController>();
    // The drag of 0.2 below is twice this distance, so the axis is held at 1.
    pad.fullHorizontalInputViewportDistance = 0.1f;
    auto& module = SceneObject::Create("Module").AddComponent<SteeringWheelICM>();
    module.inputController = pad;
    module.yawPivot = MakeTransform("Pivot");
    Press({500, 250});
    MoveBy({0.001f, 0});
    MoveBy({0.2f, 0});
    Step(7); // 0.125 s at 60 frames a second, with the frame of the drag
    EXPECT_NEAR(module.steeringWheel.wheelPosition, 1, 1e-4f);
    EXPECT_NEAR(module.steeringWheel.SteeringAngle(), 90, 1e-2f);
    float yaw = module.yawPivot->EulerAngles().y;
    Step(30);
    // The wheel's angle acts as a speed: 90 degrees a second for 30 frames, half a second, give
    // 45.
    EXPECT_NEAR(module.yawPivot->EulerAngles().y - yaw, 45, 1e-2f);
    Release();
    Step(15);
    // Exactly zero, not merely close: the wheel has to come to rest, or the pivot would go on
    // creeping.
    EXPECT_EQ(module.steeringWheel.wheelPosition, 0);
}

TEST_F(ControlModules, DragSteeringRaisesTheTargetYaw) {
    auto& controller = MakeController<InputController>();
    auto& module = MakeModule(&SteeringDragICM::inputController, controller);
    module.yawPivot = MakeTransform("Pivot");
    Press({100, 250});
    MoveBy({0.001f, 0});
    MoveBy({0.25f, 0});
    // A quarter of a screen height makes 90 degrees, so a whole one would be a full turn. The
    // target jumps there at once.
    EXPECT_NEAR(module.steeringDrag.targetAngle, 90, 1e-2f);
    float first = module.yawPivot->EulerAngles().y;
    // The pivot itself only eases toward the target, so after the first frame it is somewhere in
    // between.
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 90);
    Step(60);
    EXPECT_NEAR(module.yawPivot->EulerAngles().y, 90, 1e-2f);
}

TEST_F(ControlModules, StrafingABodyAddsTheDrainedStepAsVelocity) {
    auto& body = SceneObject::Create("Body").AddComponent<engine::Rigidbody>();
    // Leaves the strafe as the one thing that sets the body in motion.
    body.SetUseGravity(false);
    StrafeByDragParameters strafe;
    strafe.AddStrafe({0.5f, 0});
    Step();
    strafe.ApplyStrafeTo(body, SpacePlane::TopXZ);
    float drained = 0.5f - strafe.accumulatedTranslation.x;
    EXPECT_GT(drained, 0);
    // The drained part is divided by the frame time, so that the body covers it within that frame.
    // Draining 0.05 in 1/60 s would mean a velocity of 3.
    EXPECT_NEAR(body.Velocity().x, drained / static_cast<float>(engine::Time::Delta()), 1e-3f);

    // A frame of no time drains nothing and leaves the velocity a number.
    engine::Time::SetScale(0);
    // This frame has a length of zero, and dividing by it would give infinity or, for nothing
    // drained, not a number.
    Step();
    Vector2 left = strafe.accumulatedTranslation;
    strafe.ApplyStrafeTo(body, SpacePlane::TopXZ);
    EXPECT_EQ(strafe.accumulatedTranslation, left);
    EXPECT_TRUE(std::isfinite(body.Velocity().x));
}

TEST_F(ControlModules, StrafingATransformMovesItOnThePlane) {
    Transform& moved = MakeTransform("Moved");
    StrafeByDragParameters strafe;
    strafe.AddStrafe({0, 2});
    Step();
    // On this plane the second component of the strafe is world height, so a strafe of (0, 2)
    // lifts the object.
    strafe.ApplyStrafeTo(moved, PositionSpace::World, SpacePlane::RightZY);
    EXPECT_GT(moved.Position().y, 0);
    // What is not applied yet stays stored, so position and remainder still add up to 2.
    EXPECT_NEAR(moved.Position().y + strafe.accumulatedTranslation.y, 2, 1e-5f);
}

} // namespace
} // namespace octolane
