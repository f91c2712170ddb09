/*
 * Builds virtual cameras, follow targets and a brain in an empty scene, steps the engine and
 * compares the resulting camera states with positions worked out by hand. A virtual camera
 * computes its State from its own transform and the components beside it; the brain picks one
 * virtual camera and copies its state to the real Camera on the brain's object. Results are read
 * after Step, since that is when states are computed, and 60 steps make one second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/cameras/camera_brain.h"
#include "engine/cameras/camera_noise.h"
#include "engine/cameras/follow_offset.h"
#include "engine/cameras/target_group.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class VirtualCameras : public testing::EngineTest {
protected:
    // Tests that add a FollowOffset leave the position at the origin, since following replaces it.
    VirtualCamera& MakeVirtualCamera(std::string_view name, int priority, Vector3 position = {}) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        VirtualCamera& camera = object.AddComponent<VirtualCamera>();
        camera.SetPriority(priority);
        return camera;
    }

    // The Camera sits on the same object as the brain, which writes the chosen position and field
    // of view there.
    CameraBrain& MakeBrain() {
        SceneObject& object = SceneObject::Create("Main Camera");
        object.SetTag("MainCamera");
        object.AddComponent<Camera>();
        return object.AddComponent<CameraBrain>();
    }

    Transform& MakeTarget(std::string_view name, Vector3 position) {
        Transform& target = SceneObject::Create(name).GetTransform();
        target.SetPosition(position);
        return target;
    }
};

TEST_F(VirtualCameras, FollowingWithDampingLagsThenConverges) {
    Transform& car = MakeTarget("Car", {0, 0, 0});
    VirtualCamera& camera = MakeVirtualCamera("Follow", 10);
    FollowOffset& body = camera.Object().AddComponent<FollowOffset>();
    body.SetOffset({0, 2, -10});
    body.SetDamping({0.5f, 0.5f, 0.5f});
    camera.SetFollow(&car);
    Step();
    EXPECT_EQ(camera.State().position, Vector3(0, 2, -10)); // the first update goes straight there

    car.SetPosition({10, 0, 0});
    // A tenth of a second is a fifth of the damping time, so the camera must be on its way but not
    // there yet.
    Step(6);
    float lagging = camera.State().position.x;
    EXPECT_GT(lagging, 0.0f);
    EXPECT_LT(lagging, 10.0f);
    Step(24); // half a second after the move: the damping time covers 99% of it
    // One percent of the 10 units is still to go, which leaves x at 9.9.
    EXPECT_NEAR(camera.State().position.x, 9.9f, 1e-3f);
    // If every half second leaves one percent of the rest, the gap of 0.1 shrinks to 0.00001 in
    // this second, far below the tolerance.
    Step(60);
    EXPECT_NEAR(camera.State().position.x, 10.0f, 1e-3f);
    EXPECT_EQ(camera.GetTransform().Position(), camera.State().position);

    body.SetDamping({0, 0, 0});
    car.SetPosition({-4, 0, 0});
    Step();
    EXPECT_EQ(camera.State().position, Vector3(-4, 2, -10));
}

// Relies on the default offset, 10 units behind. A yaw of 90 degrees turns the car's forward from
// +z to +x, so behind it is (-10, 0, 0); bound to the world, the same offset gives (0, 0, -10).
TEST_F(VirtualCameras, AYawBoundOffsetStaysBehindATurnedTarget) {
    Transform& car = MakeTarget("Car", {0, 0, 0});
    car.SetEulerAngles({0, 90, 0});
    VirtualCamera& camera = MakeVirtualCamera("Follow", 10);
    FollowOffset& body = camera.Object().AddComponent<FollowOffset>();
    camera.SetFollow(&car);
    camera.SetLookAt(&car);
    Step();
    EXPECT_NEAR(Vector3::Distance(camera.State().position, {-10, 0, 0}), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(camera.State().rotation * Vector3::Forward(), Vector3::Right()), 0.0f, 0.01f);

    body.SetBinding(FollowBinding::World);
    // Skips the damping for one update, so that a single Step reaches the new place.
    camera.SnapNextUpdate();
    Step();
    EXPECT_NEAR(Vector3::Distance(camera.State().position, {0, 0, -10}), 0.0f, 1e-4f);
}

TEST_F(VirtualCameras, TheBrainShowsTheHighestPriorityAndDrivesTheCamera) {
    CameraBrain& brain = MakeBrain();
    VirtualCamera& wide = MakeVirtualCamera("Wide", 10, {0, 10, 0});
    VirtualCamera& close = MakeVirtualCamera("Close", 20, {0, 1, -2});
    close.SetFieldOfView(40);
    Step();
    EXPECT_EQ(brain.ActiveVirtualCamera(), &close);
    EXPECT_TRUE(close.IsLive());
    EXPECT_FALSE(wide.IsLive());
    EXPECT_EQ(brain.GetTransform().Position(), Vector3(0, 1, -2));
    EXPECT_FLOAT_EQ(brain.GetComponent<Camera>()->FieldOfView(), 40.0f);

    wide.SetPriority(30);
    Step();
    EXPECT_EQ(brain.ActiveVirtualCamera(), &wide);
    EXPECT_EQ(brain.GetTransform().Position(), Vector3(0, 10, 0));
    // The wide camera was given no field of view, so its default of 60 replaces the 40 of the
    // close one.
    EXPECT_FLOAT_EQ(brain.GetComponent<Camera>()->FieldOfView(), 60.0f);

    // An inactive object's camera drops out of the choice, although its priority of 30 is still
    // the highest.
    wide.Object().SetActive(false);
    Step();
    EXPECT_EQ(brain.ActiveVirtualCamera(), &close);
    VirtualCamera& same = MakeVirtualCamera("Same", 20, {5, 5, 5});
    Step();
    EXPECT_EQ(brain.ActiveVirtualCamera(), &same); // of equals, the one enabled last
}

TEST_F(VirtualCameras, ABlendEasesFromTheOldCameraToTheNew) {
    CameraBrain& brain = MakeBrain();
    brain.SetBlendSeconds(1.0f);
    MakeVirtualCamera("From", 10, {0, 0, 0});
    // The first camera has to be live before the second appears, or there would be nothing to
    // blend from.
    Step();
    VirtualCamera& to = MakeVirtualCamera("To", 20, {10, 0, 0});
    Step(30);
    EXPECT_TRUE(brain.IsBlending());
    // 30 frames are half of the blend, and an easing that is symmetric about its middle is halfway
    // there.
    EXPECT_NEAR(brain.GetTransform().Position().x, 5.0f, 0.2f);
    // 61 frames in all pass the one second of the blend, so the position must now match exactly.
    Step(31);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_EQ(brain.GetTransform().Position(), to.State().position);
}

TEST_F(VirtualCameras, AGroupLooksAtItsWeightedLiveMembersAndSkipsADestroyedOne) {
    SceneObject& groupObject = SceneObject::Create("Targets");
    TargetGroup& group = groupObject.AddComponent<TargetGroup>();
    Transform& near = MakeTarget("Near", {0, 0, 0});
    Transform& far = MakeTarget("Far", {12, 0, 0});
    Transform& ignored = MakeTarget("Ignored", {0, 100, 0});
    group.AddMember(near, 1, 0);
    // AddMember returns the member's index, here the second place.
    EXPECT_EQ(group.AddMember(far, 2, 1), 1);
    group.AddMember(ignored, 0, 0);
    // The weighted mean is (0 * 1 + 12 * 2) / 3 = 8; the weight of 0 keeps the member at height
    // 100 out of it.
    EXPECT_EQ(group.Center(), Vector3(8, 0, 0));
    // The radius reaches the farthest edge of a weighted member: near gives 8 + 0 and far gives 4
    // + 1.
    EXPECT_FLOAT_EQ(group.Radius(), 8.0f);

    VirtualCamera& camera = MakeVirtualCamera("Look", 10, {8, 0, -10});
    camera.SetLookAt(&group.GetTransform());
    Step();
    EXPECT_NEAR(Vector3::Angle(camera.State().rotation * Vector3::Forward(), Vector3::Forward()), 0.0f, 0.01f);
    // Step moves the group's own transform to the center, which is what lets a camera look at the
    // group like any other target.
    EXPECT_EQ(group.GetTransform().Position(), Vector3(8, 0, 0));

    // The object is gone at once, so the center must leave it out before another Step has run.
    DestroyImmediate(far.Object());
    EXPECT_EQ(group.Center(), Vector3(0, 0, 0));
    Step();
    Vector3 towardNear = (Vector3(0, 0, 0) - Vector3(8, 0, -10)).Normalized();
    EXPECT_NEAR(Vector3::Angle(camera.State().rotation * Vector3::Forward(), towardNear), 0.0f, 0.01f);
    EXPECT_EQ(group.FindMember(near), 0);
    EXPECT_TRUE(group.RemoveMember(near));
    // The member of weight 0 was not removed, so a group without weighted live members counts as
    // empty.
    EXPECT_TRUE(group.IsEmpty());
}

TEST_F(VirtualCameras, AGroupMadeAsTheLevelLoadsTakesItsFirstMembersInPlayWithoutAllocating) {
    TargetGroup& group = SceneObject::Create("Targets").AddComponent<TargetGroup>();
    std::vector<Transform*> targets(12);
    for (size_t i = 0; i < targets.size(); ++i)
        targets[i] = &MakeTarget("Target", {static_cast<float>(i), 0, 0});
    // The group, the targets and the vector are made before counting starts, so an allocation
    // counted here comes from AddMember outgrowing the group's storage.
    testing::CountedAllocations counted;
    for (Transform* target : targets)
        group.AddMember(*target, 1, 0);
    EXPECT_EQ(counted.Count(), 0);
    EXPECT_EQ(group.Members().size(), targets.size());
}

TEST_F(VirtualCameras, NoiseShakesTheOutputByItsGainsAndLeavesTheTransformAlone) {
    VirtualCamera& camera = MakeVirtualCamera("Shaky", 10, {0, 0, 0});
    CameraNoise& noise = camera.Object().AddComponent<CameraNoise>();
    noise.SetAmplitudeGain(0);
    Step();
    EXPECT_EQ(camera.State().rotation, Quaternion::Identity());

    noise.SetAmplitudeGain(2);
    float largest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        float angle = Quaternion::Angle(camera.State().rotation, Quaternion::Identity());
        largest = std::max(largest, angle);
        // The gain multiplies a shake of at most 1.5 degrees.
        EXPECT_LE(angle, 2.0f * 1.5f);
    }
    // Without this check a noise that does nothing would pass the bound above.
    EXPECT_GT(largest, 0.1f);
    // The shake goes into the state and not into the transform, so it cannot build up from frame
    // to frame.
    EXPECT_EQ(camera.GetTransform().Rotation(), Quaternion::Identity());
}

} // namespace
} // namespace engine
