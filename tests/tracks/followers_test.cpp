/*
 * Checks the components that make one object follow, copy, face or stay above another. Most tests
 * switch the component to manual updates, set its targets and call ApplyUpdate themselves; a Step
 * before that gives the eased followers a frame time to work with. The springs are given as four
 * numbers: in the tests below the second is the distance of full speed, the third that speed and
 * the fourth the largest lag allowed. The smoothed body and the billboard are instead run by the
 * engine's own frames and events.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "graphics/cameras/main_camera.h"
#include "support/engine_test.h"
#include "tracks/following/copy_transform.h"
#include "tracks/following/follow_game_object.h"
#include "tracks/following/follow_rotation.h"
#include "tracks/following/look_at.h"
#include "tracks/following/position_constraint_ex.h"
#include "tracks/following/smooth_follow_rigidbody.h"

namespace octolane {
namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

/// Teleports a smoothed body once, from inside a physics step, as a driver that loops its path does.
class StepTeleporter : public engine::Component {
public:
    void OnPhysicsStep() override {
        // Clearing the reference limits the teleport to the first physics step, and the test also
        // waits on it to learn that the step has happened.
        if (!smoother) return;
        smoother->Teleport(destination);
        smoother = {};
    }

    engine::Ref<SmoothFollowRigidbody> smoother;
    Vector3 destination;
};

REFLECT(StepTeleporter, engine::Component) {}

class Followers : public engine::testing::EngineTest {
protected:
    static Transform& Place(const char* name, Vector3 position) {
        Transform& transform = SceneObject::Create(name).GetTransform();
        transform.SetPosition(position);
        return transform;
    }
    /// A follower driven by hand, so that a test decides when it moves.
    template <class T>
    static T& Manual(const char* name) {
        T& component = SceneObject::Create(name).AddComponent<T>();
        component.SetUpdateMode(UpdateMode::Manual);
        return component;
    }
};

TEST_F(Followers, TheBlendDividesByTheWeightsOnlyWhenTheyDoNotSumToOne) {
    struct Case {
        float first, second;
        Vector3 expected;
    };
    // The targets stand at x = 0 and x = 2. Weights 1 and 1 give 2 / 2 = 1, and 0.25 and 0.25 give
    // 0.5 / 0.5 = 1, while 0.2 and 0.8 already sum to one and give 1.6 as they are.
    for (const Case& c : {Case{1, 1, {1, 0, 0}}, Case{0.5f, 0.5f, {1, 0, 0}}, Case{0.25f, 0.25f, {1, 0, 0}},
                          Case{0.2f, 0.8f, {1.6f, 0, 0}}}) {
        auto& follower = Manual<FollowGameObject>("follower");
        follower.primary = &Place("a", {0, 0, 0});
        follower.secondary = &Place("b", {2, 0, 0});
        follower.primarySettings.weight = c.first;
        follower.secondarySettings.weight = c.second;
        EXPECT_EQ(follower.TargetPosition(), c.expected) << c.first << " " << c.second;
    }
    auto& lone = Manual<FollowGameObject>("lone");
    lone.primary = &Place("c", {0, 5, 0});
    EXPECT_EQ(lone.TargetPosition(), Vector3(0, 5, 0)) << "a lone primary counts whatever its weight";
}

TEST_F(Followers, TheSpringMovesOncePerFrameAndNeverPastItsTarget) {
    auto& follower = Manual<FollowGameObject>("follower");
    follower.primary = &Place("target", {10, 0, 0});
    // Beyond one unit the speed is a full 1000, which is 16.7 units in a frame of 1/60 second. The
    // target is 10 away, so without a limit the follower would shoot past it.
    follower.elasticSettingsA = {0, 1, 1000, 0};
    Step();
    follower.ApplyUpdate();
    EXPECT_EQ(follower.GetTransform().Position(), Vector3(10, 0, 0));
    // No Step follows, so the next update falls into the same frame and must not spend that
    // frame's time twice.
    follower.primary->SetPosition({0, 0, 0});
    follower.ApplyUpdate();
    EXPECT_EQ(follower.GetTransform().Position(), Vector3(10, 0, 0)) << "a second update in the frame moves nothing";
}

TEST_F(Followers, DisabledAxesStayAndCopiedAxesJump) {
    auto& follower = Manual<FollowGameObject>("follower");
    follower.primary = &Place("target", {4, 4, 4});
    follower.xAxis = AxisFollowMode::Disabled;
    follower.yAxis = AxisFollowMode::Copy;
    follower.elasticSettingsA = {0, 10, 1, 0}; // slow: 1/10 of the remaining distance a second at most
    Step();
    follower.ApplyUpdate();
    const Vector3 position = follower.GetTransform().Position();
    EXPECT_FLOAT_EQ(position.x, 0);
    EXPECT_FLOAT_EQ(position.y, 4);
    EXPECT_GT(position.z, 0);
    // One frame moves z by about 4 / 10 / 60 = 0.007, so the bound leaves plenty of room and still
    // rules out a jump.
    EXPECT_LT(position.z, 0.1f);

    follower.ResetPosition();
    EXPECT_EQ(follower.GetTransform().Position(), Vector3(0, 4, 4)) << "at once on every axis but the disabled one";
}

TEST_F(Followers, ALongFrameIsFollowedInSubStepsOfTheLongestIteration) {
    auto& follower = Manual<FollowGameObject>("follower");
    follower.primary = &Place("target", {5, 0, 0});
    follower.elasticSettingsA = {0, 10, 10, 0}; // a speed of the remaining distance a second
    follower.maxDeltaTimeIteration = 0.02f;
    // One frame at 20 frames a second lasts 0.05 seconds, which splits into 0.02, 0.02 and 0.01.
    Step(1, 20);
    follower.ApplyUpdate();
    float remaining = 5;
    // The lag shrinks by its own share in each sub-step: 5 * 0.98 * 0.98 * 0.99 = 4.754, a move of
    // 0.246. One undivided step would move 0.25, which the tolerance tells apart.
    for (float step : {0.02f, 0.02f, 0.01f})
        remaining -= remaining * step;
    EXPECT_NEAR(follower.GetTransform().Position().x, 5 - remaining, 1e-5f);
}

TEST_F(Followers, ZeroFullForceDistanceCatchesUpInOneUpdate) {
    auto& follower = Manual<FollowGameObject>("follower");
    follower.primary = &Place("target", {3, -2, 7});
    // With no distance over which the speed could rise, the spring covers the whole lag at once.
    follower.elasticSettingsA.fullForceDistance = 0;
    Step();
    follower.ApplyUpdate();
    EXPECT_EQ(follower.GetTransform().Position(), Vector3(3, -2, 7));
}

TEST_F(Followers, TheSpringRemovesTheLagBeyondItsMaximumDistance) {
    // The speed is 0, so just the largest lag of 2 can cause a move: a lag of 5 is cut by 3, and a
    // lag of 1 is left alone.
    TranslationSpring spring{0, 1, 0, 2};
    EXPECT_EQ(spring.ComputeDisplacement({5, 0, 0}, 0.1f), Vector3(3, 0, 0));
    EXPECT_EQ(spring.ComputeDisplacement({1, 0, 0}, 0.1f), Vector3(0, 0, 0));
}

TEST_F(Followers, FollowRotationTurnsTheObjectItMeasures) {
    auto& follower = Manual<FollowRotation>("host");
    Transform& turned = Place("turned", {});
    Transform& source = Place("source", {});
    source.SetRotation(Quaternion::Euler(0, 90, 0));
    follower.targetTransform = &turned;
    follower.sourceTransform = &source;
    Step(); // 1/60 s below 180 degrees: twice the remaining difference a second
    follower.ApplyUpdate();
    // A difference of 90 degrees closes at 180 degrees a second, 3 in this frame, which leaves 87.
    EXPECT_NEAR(Quaternion::Angle(turned.Rotation(), source.Rotation()), 90 - 90 * 2 / 60.0f, 0.01f);
    // The component sits on `host` but turns `turned`, so its own object must stay as it was.
    EXPECT_EQ(follower.GetTransform().Rotation(), Quaternion::Identity());
}

TEST_F(Followers, CopyVectorScalesEachTakenAxisByItsOwnFactor) {
    // The first vector is the source and the second the present value: Y takes 1 * 3, and the
    // other axes keep their 9.
    EXPECT_EQ(CopyTransform::CopyVector({1, 1, 1}, {9, 9, 9}, CopyAxis::Y, {2, 3, 4}), Vector3(9, 3, 9));
    EXPECT_EQ(CopyTransform::CopyVector({1, 1, 1}, {9, 9, 9}, CopyAxis::ZY, {2, 3, 4}), Vector3(9, 3, 4));
    // A value outside the named axes throws and is not taken for some default.
    EXPECT_THROW(CopyTransform::CopyVector({}, {}, static_cast<CopyAxis>(7), {}), std::invalid_argument);
}

TEST_F(Followers, CopyTransformAddsALocalOffsetAfterTheCopiedPosition) {
    auto& copier = Manual<CopyTransform>("copier");
    copier.targetTransform = &copier.GetTransform();
    copier.sourceTransform = &Place("source", {1, 2, 3});
    // Turned by 90 degrees about y, the copier's own +z points along +x, so the offset adds one to
    // x. The source is not turned; along its axes the result would be (1, 2, 4).
    copier.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    copier.offsetSpace = OffsetSpace::Local;
    copier.offset = {0, 0, 1};
    copier.ApplyUpdate();
    EXPECT_EQ(copier.GetTransform().Position(), Vector3(2, 2, 3));
}

TEST_F(Followers, AFollowMaxAxisKeepsTheObjectAtOrAboveTheAttachedHeight) {
    auto& constraint = Manual<PositionConstraintEx>("constrained");
    Transform& attached = Place("attached", {0, 1, 0});
    constraint.followed.SetReference(&attached);
    constraint.xAxis = constraint.zAxis = AxisConstraint::None;
    constraint.yAxis = AxisConstraint::FollowMax;
    // Added to the attached height, which makes the lowest allowed y 1 + 0.5 = 1.5. The object is
    // lifted from 0 to that but keeps its own 3 later on.
    constraint.attachDecal = {0, 0.5f, 0};
    constraint.GetTransform().SetPosition({7, 0, 7});
    constraint.ApplyUpdate();
    EXPECT_EQ(constraint.GetTransform().Position(), Vector3(7, 1.5f, 7));
    constraint.GetTransform().SetPosition({7, 3, 7});
    constraint.ApplyUpdate();
    EXPECT_EQ(constraint.GetTransform().Position(), Vector3(7, 3, 7));
}

TEST_F(Followers, TheSmoothedBodyIsShownOneStepLateBetweenItsLastTwoPoses) {
    SceneObject& bodyObject = SceneObject::Create("body");
    auto& body = bodyObject.AddComponent<engine::Rigidbody>();
    // Without gravity the velocity stays constant, so the even moves expected below hold.
    body.SetUseGravity(false);
    Transform& shown = Place("shown", {});
    auto& smoother = SceneObject::Create("smoother").AddComponent<SmoothFollowRigidbody>();
    smoother.targetTransform = &shown;
    smoother.sourceRigidbody = &body;
    constexpr float Speed = 10; ///< Units a second.
    // Below 50 frames a second some frames take two physics steps; the shown body must not jump on them.
    for (double framesPerSecond : {120.0, 60.0, 45.0, 30.0}) {
        // Brings the body back to the origin, so that each rate starts from the same place and not
        // from the last run's poses.
        smoother.Teleport({});
        body.SetVelocity({Speed, 0, 0});
        // Lets the first physics steps pass, so that the shown body is already moving when the
        // measuring begins.
        Step(3, framesPerSecond);
        float previous = shown.Position().x;
        for (int frame = 0; frame < 24; ++frame) {
            Step(1, framesPerSecond);
            const float x = shown.Position().x;
            EXPECT_LT(x, body.Position().x) << framesPerSecond << " fps: shown behind the last step's pose";
            // A physics step lasts 0.02 seconds, so at this speed one step is 0.2 units.
            EXPECT_GE(x, body.Position().x - Speed * 0.02f - 1e-3f) << framesPerSecond << " fps: at most a step";
            // At 30 frames a second the body itself moves 0.2 or 0.4 in a frame, depending on the
            // steps taken, while the shown one must move 0.333 each time.
            EXPECT_NEAR(x - previous, Speed / framesPerSecond, 1e-3f) << framesPerSecond << " fps: an even move";
            previous = x;
        }
    }
    smoother.Teleport({0, 5, 0});
    // Read without a frame in between: the teleport places the shown object itself.
    EXPECT_EQ(shown.Position(), Vector3(0, 5, 0));

    auto& teleporter = SceneObject::Create("driver").AddComponent<StepTeleporter>(); // steps after the smoother
    teleporter.smoother = &smoother;
    teleporter.destination = {0, -5, 0};
    ASSERT_TRUE(StepUntil([&] { return !teleporter.smoother; }, 3));
    // Blending between the poses before and after the teleport would show the body somewhere
    // between 5 and -5.
    EXPECT_NEAR(shown.Position().y, -5, 1e-4f) << "a teleport within a step shows no slide across";
}

TEST_F(Followers, LookAtTurnsTowardOrAwayFromItsTargetAndScalesTheAngles) {
    auto& looker = Manual<LookAt>("looker");
    looker.targetTransform = &Place("target", {10, 0, 0});
    looker.ApplyUpdate();
    EXPECT_EQ(looker.GetTransform().Forward(), Vector3(1, 0, 0));
    looker.inverseLookAt = true;
    looker.ApplyUpdate();
    EXPECT_EQ(looker.GetTransform().Forward(), Vector3(-1, 0, 0));
    looker.inverseLookAt = false;
    looker.targetTransform->SetPosition({10, 10, 0});
    // The target is now 45 degrees up. Dropping the pitch leaves the turn about y alone, so the
    // looker faces +x again.
    looker.eulerFactors = {0, 1, 1}; // no pitch
    looker.ApplyUpdate();
    EXPECT_EQ(looker.GetTransform().Forward(), Vector3(1, 0, 0));
    // Straight ahead on +z, so taking this target into account would turn the looker away from +x.
    looker.targetTransform->SetPosition({0, 0, 0.005f});
    looker.ApplyUpdate();
    EXPECT_EQ(looker.GetTransform().Forward(), Vector3(1, 0, 0)) << "a target closer than 0.01 is ignored";
}

TEST_F(Followers, LookAtTheCameraFacesTheWayTheMainCameraFacesOnceEnabled) {
    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    cameraObject.AddComponent<engine::Camera>();
    cameraObject.AddComponent<MainCamera>();
    cameraObject.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    SceneObject& object = SceneObject::Create("billboard");
    // Enabled after its fields are set, since the one update that this test relies on happens at
    // that moment.
    object.SetActive(false);
    auto& looker = object.AddComponent<LookAt>();
    looker.lookAtCamera = true;
    looker.updateOnEnable = true;
    object.SetActive(true);
    // The camera and the billboard both stand at the origin, so no direction leads from one to the
    // other; +x can come only from the camera's own rotation.
    EXPECT_EQ(object.GetTransform().Forward(), Vector3(1, 0, 0));
}

} // namespace
} // namespace octolane
