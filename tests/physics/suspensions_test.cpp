/*
 * Checks the suspension components on small scenes, comparing velocities and positions with
 * figures worked out by hand. A test builds a body or a bare point, wires the component to it,
 * then advances physics with Step or Steps, or calls the component directly once its update mode
 * is Manual. The figures rest on a fixed step of 0.02 s, except in the arcade test, which feeds
 * frames of 0.03 s. The anti-roll bar tests reuse the same FreeBody helper for a car and compare
 * its roll with and without the bar.
 */
#include <gtest/gtest.h>

#include "engine/physics/wheel_collider.h"
#include "physics/suspensions/arcade_suspension.h"
#include "physics/suspensions/axis_stabilizer.h"
#include "physics/suspensions/body_suspensions.h"
#include "physics/suspensions/hover_suspension.h"
#include "physics_fixture.h"

namespace octolane {
namespace {

using engine::Rigidbody;
using engine::Vector3;

class SuspensionsTest : public testing::PhysicsTest {
protected:
    // Gravity is off unless asked for, so whatever velocity a test reads comes from the component
    // under test and not from the fall.
    Rigidbody& FreeBody(Vector3 position, bool gravity = false) {
        engine::SceneObject& object = engine::SceneObject::Create("Body");
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>().SetSize({2, 0.2f, 1});
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.SetUseGravity(gravity);
        return body;
    }
};

TEST_F(SuspensionsTest, AnArcadeSuspensionSimulatesInFixedSubStepsAndMovesByTheWholeFrame) {
    engine::SceneObject& point = engine::SceneObject::Create("Point");
    point.GetTransform().SetPosition({0, 10, 0}); // far above any ground
    ArcadeSuspension& suspension = point.AddComponent<ArcadeSuspension>();
    // The first frame brings 0.03 s, less than the sub-step of 0.05 s, so nothing is simulated yet
    // and the time is carried over.
    Step(1, 1 / 0.03);
    EXPECT_EQ(suspension.velocity, 0);
    Step(1, 1 / 0.03);
    // The second frame makes 0.06 s: one sub-step of 0.05 s is consumed and 0.01 s stays for later
    // frames.
    EXPECT_NEAR(suspension.deltaTimeToConsume, 0.01f, 1e-5f);
    // One sub-step of gravity, then damping of 0.5 per second over the same 0.05 s: -0.4905 ×
    // 0.975 = -0.478.
    float velocity = -9.81f * 0.05f * (1 - 0.5f * 0.05f);
    EXPECT_NEAR(suspension.velocity, velocity, 1e-5f);
    // The move uses the frame's 0.03 s and not the sub-step's 0.05 s: the point sinks by about
    // 0.0143.
    EXPECT_NEAR(point.GetTransform().Position().y, 10 + velocity * 0.03f, 1e-5f);
    EXPECT_FALSE(suspension.isGrounded);
    EXPECT_EQ(suspension.normalizedDistanceToGround, 1);
}

TEST_F(SuspensionsTest, AWheelSuspensionWithoutGroundHangsItsWheelAtFullTravelAndPushesNothing) {
    Rigidbody& body = FreeBody({0, 10, 0});
    engine::SceneObject& wheel = engine::SceneObject::Create("Wheel");
    engine::SceneObject& point = engine::SceneObject::Create("Point", &body.GetTransform());
    WheelSuspension& suspension = point.AddComponent<WheelSuspension>();
    suspension.rigidbody = &body;
    suspension.wheelTransform = &wheel.GetTransform();
    Steps(2);
    EXPECT_EQ(body.Velocity(), Vector3::Zero());
    // The wheel is no child of the point, so the suspension itself must have placed it, one unit
    // of travel below the point at y = 10.
    EXPECT_EQ(wheel.GetTransform().Position(), Vector3(0, 9, 0));
}

TEST_F(SuspensionsTest, AWheelSuspensionPushesHarderTheMoreItIsCompressed) {
    Ground();
    Rigidbody& body = FreeBody({0, 0.5f, 0});
    engine::SceneObject& point = engine::SceneObject::Create("Point", &body.GetTransform());
    WheelSuspension& suspension = point.AddComponent<WheelSuspension>();
    suspension.rigidbody = &body;
    // Without the damper the push comes from the spring alone, which is what the expected figure
    // is worked from.
    suspension.damperAccelStrength = 0;
    Steps(1);
    // 0.5 above the floor with a 0.5 wheel: travel 0, fully compressed, the full 10
    EXPECT_NEAR(body.Velocity().y, 10 * 0.02f, 1e-3f);
}

TEST_F(SuspensionsTest, AHoverSuspensionIsGroundedOnlyBelowItsRestHeight) {
    Ground();
    engine::SceneObject& point = engine::SceneObject::Create("Hover");
    HoverSuspension& hover = point.AddComponent<HoverSuspension>();
    hover.suspensionMode = SuspensionMode::Manual;
    // With manual updates the grounded state changes through Apply, so every height is judged by
    // the call made right after the move.
    hover.SetUpdateMode(UpdateMode::Manual);
    // The rest height is 1 and the comparison is strict: exactly 1 is not grounded, 0.99 is.
    for (auto [height, grounded] : {std::pair{1.0f, false}, {0.99f, true}, {2.0f, false}}) {
        point.GetTransform().SetPosition({0, height, 0});
        hover.Apply();
        EXPECT_EQ(hover.IsGrounded(), grounded) << height;
    }
}

TEST_F(SuspensionsTest, AManualHoverSuspensionMovesNothingAndProjectsItsPositionByItsVelocityOverItsStep) {
    engine::SceneObject& point = engine::SceneObject::Create("Hover");
    point.GetTransform().SetPosition({1, 10, 2}); // far above any ground
    HoverSuspension& hover = point.AddComponent<HoverSuspension>();
    hover.suspensionMode = SuspensionMode::Manual;
    hover.velocity = {4, 0, 0};
    Steps(1);
    // One step of gravity damped by 0.25 per second: -0.1962 × 0.995 = -0.1952. The velocity
    // changes even though Manual mode leaves the transform where it was.
    float fall = -9.81f * 0.02f * (1 - 0.25f * 0.02f);
    EXPECT_EQ(point.GetTransform().Position(), Vector3(1, 10, 2));
    EXPECT_NEAR(hover.velocity.y, fall, 1e-5f);
    Vector3 step = hover.velocity * 0.02f;
    EXPECT_EQ(hover.ProjectedPosition(), Vector3(1, 10, 2) + step);

    // The projection looks one update ahead, so its reach follows the update mode: with a vertical
    // velocity of about -0.195, y is projected to 9.996 over 0.02 s but to 9.902 over the 0.5 s
    // interval.
    hover.SetUpdateMode(UpdateMode::TimeInterval);
    hover.updateTimeInterval = 0.5f;
    EXPECT_EQ(hover.ProjectedPosition(), Vector3(1, 10, 2) + hover.velocity * 0.5f) << "the step is the interval's";
}

TEST_F(SuspensionsTest, AFloaterAboveTheWaterOnlyAddsItsShareOfGravity) {
    Rigidbody& body = FreeBody({0, 1, 0});
    for (int i = 0; i < 2; ++i) {
        FloaterSuspension& floater = body.Object().AddComponent<FloaterSuspension>();
        floater.rb = &body;
        // Each floater applies gravity divided by this amount, so it must match the number of
        // floaters on the body: two halves add up to one whole fall of 0.196 per step.
        floater.floaterAmount = 2;
    }
    Steps(1);
    EXPECT_NEAR(body.Velocity().y, -9.81f * 0.02f, 1e-4f);
}

TEST_F(SuspensionsTest, AStabilizerThatDoesNotOscillateStopsABodyAlreadyOnTarget) {
    Rigidbody& body = FreeBody({0, 0, 0});
    body.SetAngularVelocity({0, 3, 0});
    AxisStabilizer& stabilizer = body.Object().AddComponent<AxisStabilizer>();
    stabilizer.rigidbody = &body;
    stabilizer.occilate = false;
    stabilizer.SetUpdateMode(UpdateMode::Manual);
    // A single manual update has to remove the whole spin of 3. The body has not been turned, so
    // there is no error left to correct and a remaining velocity would carry it past its target.
    stabilizer.ApplyUpdate();
    EXPECT_EQ(body.AngularVelocity(), Vector3::Zero());
}

/// A car on the engine's wheels whose left wheel stands on a ledge and whose right wheel hangs over the edge.
class AntiRollBarTest : public SuspensionsTest {
protected:
    // Radius and suspension distance reach 0.7 below the wheel's centre. In RollAfterAStep the
    // centre is at y = -9.4, 0.6 above the ledge, so the left wheel is compressed by 0.1.
    engine::WheelCollider& Wheel(Rigidbody& body, Vector3 local) {
        engine::SceneObject& object = engine::SceneObject::Create("Wheel", &body.GetTransform());
        object.GetTransform().SetLocalPosition(local);
        auto& wheel = object.AddComponent<engine::WheelCollider>();
        wheel.SetRadius(0.3f);
        wheel.SetSuspensionDistance(0.4f);
        return wheel;
    }

    // Returns the angular velocity about z after two steps. A lift on the left side, at negative
    // x, turns the car towards negative z, so a smaller result means that the left side is pushed
    // up harder.
    float RollAfterAStep(bool withBar) {
        // Below the world's origin, where an empty hit's point would read as a wheel pushed far up.
        Box("ledge", {-5, -10.5f, 0}, {10, 1, 10}); // its edge at x = 0, its top at y = -10
        Rigidbody& body = FreeBody({0, -9.2f, 0});
        body.SetMass(100);
        engine::WheelCollider& left = Wheel(body, {-1, -0.2f, 0});
        engine::WheelCollider& right = Wheel(body, {1, -0.2f, 0});
        if (withBar) {
            AntiRollBar& bar = body.Object().AddComponent<AntiRollBar>();
            bar.rigidbody = &body;
            bar.wheelL = &left;
            bar.wheelR = &right;
        }
        Steps(2);
        return body.AngularVelocity().z;
    }
};

TEST_F(AntiRollBarTest, AWheelInTheAirCountsAsFullyExtended) {
    float without = RollAfterAStep(false);
    float with = RollAfterAStep(true);
    // the hanging wheel is fully out, the grounded one less so: the bar lifts the grounded side
    EXPECT_LT(with, without);
}

} // namespace
} // namespace octolane
