/*
 * Checks how objects ask for the camera's attention and how the camera keeps its distance on other
 * screens. A focusable holds a target weight and eases its current weight toward it in a routine,
 * entering the target group as it rises and leaving once it is next to nothing. The view cone test
 * sets such targets from distance and angle. The fixture builds the group, and the tests read the
 * weights back from its members. The last test stands apart and needs no group.
 */
#include <gtest/gtest.h>

#include "engine/render/scene/camera.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "open_debug_console.h"
#include "support/engine_test.h"
#include "tracks/cameras/aspect_ratio_camera_scaler.h"
#include "tracks/cameras/camera_focusable_when_in_view_cone.h"
#include "tracks/cameras/camera_target_group.h"

namespace octolane {
namespace {

using engine::SceneObject;
using engine::Vector3;

class CameraFocus : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject& object = SceneObject::Create("Target Group");
        group = &object.AddComponent<engine::TargetGroup>();
        // No test hands the group to a focusable: it is reached through this component, which
        // therefore has to exist before the first weight is set.
        object.AddComponent<CameraTargetGroup>().targetGroup = group;
    }
    /// Eases at one unit of weight a second from a difference of 0.1 on.
    static CameraFocusable& MakeFocusable(const char* name) {
        auto& focusable = SceneObject::Create(name).AddComponent<CameraFocusable>();
        focusable.weightMotion = {0, 0.1f, 1};
        return focusable;
    }
    float WeightOf(const CameraFocusable& focusable) const {
        // The index is looked up afresh because it shifts when members leave. The answer -1 keeps
        // an object outside the group apart from a member of weight 0.
        const int index = group->FindMember(focusable.GetTransform());
        return index < 0 ? -1 : group->Members()[static_cast<size_t>(index)].weight;
    }

    engine::TargetGroup* group = nullptr;
};

TEST_F(CameraFocus, AFocusableEasesIntoTheGroupTowardItsLastRequest) {
    CameraFocusable& focusable = MakeFocusable("car");
    Step();
    focusable.SetWeight(nullptr, 0.2f);
    // The request of 2 is limited to 1. It also comes while the first routine is running and must
    // join it: a second routine would make the weight 2/60 here, not 1/60.
    focusable.SetWeight(nullptr, 2);
    EXPECT_FLOAT_EQ(focusable.targetWeight, 1);
    EXPECT_NEAR(WeightOf(focusable), 1 / 60.0f, 1e-4f) << "the routine made its first step at once";
    // Thirty steps of 1/60 in total make 0.5.
    Step(29);
    EXPECT_NEAR(WeightOf(focusable), 0.5f, 1e-3f) << "one routine: one step a frame";
    // 24 more frames bring the weight to 0.9, where the easing slows down; the other 96 are for
    // the slow end.
    Step(120);
    EXPECT_NEAR(WeightOf(focusable), 1, 1e-3f);
}

TEST_F(CameraFocus, AFocusableLeavesTheGroupWhenItsWeightFallsBelowAThousandth) {
    CameraFocusable& focusable = MakeFocusable("car");
    focusable.weightMotion = {0, 0, 1}; // jumps
    focusable.SetWeight(nullptr, 0.5f);
    Step();
    ASSERT_EQ(group->Members().size(), 1u);
    // Back to easing, so that the weight sinks through the threshold gradually. From 0.5 it takes
    // 24 frames to reach 0.1 and then loses about a sixth a frame, which passes 0.001 after some
    // 50 frames in all, well within the 120.
    focusable.weightMotion = {0, 0.1f, 1};
    focusable.SetWeight(nullptr, 0);
    EXPECT_TRUE(StepUntil([&] { return group->Members().empty(); }, 120));
    // Exactly 0, though easing alone would just come ever closer to it; the stored index is
    // cleared along with the membership.
    EXPECT_EQ(focusable.currentWeight, 0);
    EXPECT_EQ(focusable.targetIndexInGroup, -1);
}

TEST_F(CameraFocus, WeightsGoToTheirOwnMembersAfterAnEarlierOneLeft) {
    CameraFocusable& first = MakeFocusable("first");
    CameraFocusable& second = MakeFocusable("second");
    first.InternalSetWeight(0.5f);
    second.InternalSetWeight(0.5f);
    // Leaving moves `second` from index 1 to index 0. An index remembered from before would now
    // point past the end of the group.
    first.InternalSetWeight(0);
    second.InternalSetWeight(0.8f);
    ASSERT_EQ(group->Members().size(), 1u);
    EXPECT_FLOAT_EQ(WeightOf(second), 0.8f);
}

TEST_F(CameraFocus, TheDebugConsoleShowsAnEasingWeightUntilItSettles) {
    DebugWindow& window = testing::OpenDebugConsole();
    CameraFocusable& focusable = MakeFocusable("car");
    focusable.SetWeight(nullptr, 0.5f);
    Step(10);
    // Hides the fixture's target group of the same name. The reference is used again after the
    // routine has ended, so the console's group has to outlast its entries.
    const DebugWindow::Group& group = window.values.At("car");
    EXPECT_EQ(group.At("Active").text, "True");
    EXPECT_EQ(group.At("camera weight").text, DebugText::Of(focusable.currentWeight));
    focusable.SetWeight(nullptr, 0); // eased out, the weight snaps to 0 and the routine ends
    ASSERT_TRUE(StepUntil([&] { return focusable.currentWeight == 0; }));
    Step(); // the routine sees the weight settled on its next step
    EXPECT_FALSE(group.Contains("Active"));
    EXPECT_FALSE(group.Contains("camera weight"));
}

TEST_F(CameraFocus, TheViewConeAsksForMoreWeightTheCloserTheObjectIs) {
    SceneObject& viewer = SceneObject::Create("viewer");
    struct Case {
        Vector3 position;
        float weight;
    };
    // The viewer stands at the origin and looks along +z. The weights fit 0.5 * (1 - distance /
    // 10): 5 gives 0.25 and 9.9 gives 0.005. The third object is near enough, at about 5.1, but
    // some 79 degrees off the axis; the fourth is straight ahead but too far.
    for (const Case& c :
         {Case{{0, 0, 5}, 0.25f}, Case{{0, 0, 9.9f}, 0.005f}, Case{{5, 0, 1}, 0}, Case{{0, 0, 11}, 0}}) {
        SceneObject& object = SceneObject::Create("object");
        object.GetTransform().SetPosition(c.position);
        object.AddComponent<CameraFocusable>().weightMotion = {0, 0, 1};
        auto& cone = object.AddComponent<CameraFocusableWhenInViewCone>();
        cone.SetUpdateMode(UpdateMode::Manual);
        cone.focusableTransform = &object.GetTransform();
        cone.viewTransform = &viewer.GetTransform();
        cone.ApplyUpdate();
        // The cone was never given its focusable, so it must have found the one on its own object.
        EXPECT_NEAR(cone.cameraFocusable->targetWeight, c.weight, 1e-4f) << c.position.x << " " << c.position.z;
    }
}

TEST_F(CameraFocus, OnAScreenOfTheReferenceAspectTheCameraKeepsTheReferenceDistance) {
    engine::Window::SetSize(540, 960); // portrait, whatever an earlier test of the process left
    SceneObject& reference = SceneObject::Create("reference");
    reference.GetTransform().SetPosition({0, 2, 10});
    SceneObject& object = SceneObject::Create("camera");
    // Kept inactive until the fields are filled in, because the scaler places the camera when it
    // is enabled.
    object.SetActive(false);
    auto& camera = object.AddComponent<engine::Camera>();
    auto& scaler = object.AddComponent<AspectRatioCameraScaler>();
    scaler.referenceResolution = {float(camera.PixelWidth()), float(camera.PixelHeight())};
    scaler.referenceObject = &reference.GetTransform();
    object.SetActive(true);
    // The screen's own size serves as the reference, so the distance is not scaled: the camera
    // stands 5 units before the object at z = 10 and shares its x and y.
    EXPECT_EQ(object.GetTransform().Position(), Vector3(0, 2, 5));

    scaler.referenceResolution.x *= 2; // a level framed for a screen twice as wide: the camera backs away
    scaler.Apply();
    EXPECT_LT(object.GetTransform().Position().z, 5);

    // Announced before the component is added, since adding it to an active object is what logs
    // the error.
    ExpectError("No Camera component found on no camera");
    SceneObject::Create("no camera").AddComponent<AspectRatioCameraScaler>();
    EXPECT_TRUE(log.Contains("No Camera component found on no camera"));
}

} // namespace
} // namespace octolane
