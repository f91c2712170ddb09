/*
 * Checks the CustomRigidbody, the Rigidbody helpers for torque and sustained force, and the drag
 * formulas against a simulated body. A probe subclass records where the ball is when
 * ApplyContacts() runs, which exposes the separate steps of one movement. Loops that reuse a place
 * destroy their ball at the end, or the next one would start inside it. The Rigidbody tests switch
 * gravity off, so the velocity shows the tested push.
 */
#include "physics/bodies/custom_rigidbody.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/curve.h"
#include "physics/bodies/rigidbody_extensions.h"
#include "physics/queries/drag_formulas.h"
#include "physics_fixture.h"

namespace octolane {
namespace {

using engine::Vector3;

/// Notes where each step of a movement ends.
class ProbedBody : public CustomRigidbody {
public:
    // The position is read before the contacts can push the body back.
    void ApplyContacts() override {
        stepEnds.push_back(GetTransform().Position());
        CustomRigidbody::ApplyContacts();
    }
    // The override above hides this overload, so it has to be named through the base class.
    void ResolveContacts(BackoutDelegate onBackout) { CustomRigidbody::ApplyContacts(collider.Get(), onBackout); }
    using CustomRigidbody::SetUpdateMode;

    std::vector<Vector3> stepEnds;
};

REFLECT(ProbedBody, CustomRigidbody) {}

class CustomRigidbodyTest : public testing::PhysicsTest {
protected:
    ProbedBody& Ball(Vector3 position, float radius = 0.5f) {
        engine::SphereCollider& sphere = Sphere("ball", position, radius);
        ProbedBody& body = sphere.Object().AddComponent<ProbedBody>();
        body.collider = &sphere;
        return body;
    }
};

TEST_F(CustomRigidbodyTest, ASlowBodyComesToRestWithoutMoving) {
    ProbedBody& body = Ball({0, 0, 0});
    body.SetUpdateMode(UpdateMode::Manual);
    body.gravityFactor = 0;
    // 0.04 units a second counts as rest. The velocity has to be cleared before the move, or the
    // position would change too; zero gravity keeps a fall from adding speed.
    body.velocity = {0, 0, 0.04f};
    body.ApplyUpdate();
    EXPECT_EQ(body.velocity, Vector3::Zero());
    EXPECT_EQ(body.GetTransform().Position(), Vector3::Zero());
}

TEST_F(CustomRigidbodyTest, AMovementIsCutIntoStepsOfTheGivenLength) {
    // With a step of 1 the movement of 1.5 ends at 1 and then, after the remaining 0.5, at 1.5. A
    // step of 2 is longer than the movement, so it is made in one go.
    struct Case {
        float stepLength;
        std::vector<Vector3> stepEnds;
    } cases[] = {
        {1, {{1, 0, 0}, {1.5f, 0, 0}}},
        {0, {{1.5f, 0, 0}}},
        {-1, {{1.5f, 0, 0}}}, // not a valid length: it moves at once instead of never finishing
        {2, {{1.5f, 0, 0}}},
    };
    for (const Case& c : cases) {
        ProbedBody& body = Ball({0, 0, 0});
        body.ApplyTranslationByIteration({1.5f, 0, 0}, c.stepLength);
        EXPECT_EQ(body.stepEnds, c.stepEnds) << c.stepLength;
        DestroyImmediate(body.Object());
    }
}

TEST_F(CustomRigidbodyTest, ABackoutStopsTheVelocityThatPointsIntoTheFloor) {
    Ground();
    struct Case {
        bool cancelBackout;
        float height;
        Vector3 velocity;
    } cases[] = {
        {false, 0.5f, {2, 0, 0}},
        {true, 0.3f, {2, -3, 0}}, // the changed back-out is zero, so nothing pushes against the velocity
    };
    for (const Case& c : cases) {
        // The ball of radius 0.5 at y = 0.3 is 0.2 deep in the floor. Backing out lifts it to 0.5
        // and removes the -3 that points down, while the 2 along the floor stays.
        ProbedBody& body = Ball({0, 0.3f, 0});
        body.velocity = {2, -3, 0};
        body.ResolveContacts([&](Vector3& backout, Vector3) {
            if (c.cancelBackout) backout = Vector3::Zero();
        });
        EXPECT_NEAR(body.GetTransform().Position().y, c.height, 1e-4f);
        EXPECT_EQ(body.velocity, c.velocity);
        DestroyImmediate(body.Object());
    }
}

TEST_F(CustomRigidbodyTest, AFallingBallLandsOnTheFloorAndRollsOn) {
    Ground();
    ProbedBody& body = Ball({0, 3, 0});
    body.velocity = {1, 0, 0};
    Step(120);
    EXPECT_NEAR(body.GetTransform().Position().y, 0.5f, 0.05f);
    // 120 frames at 60 a second are 2 s, so one unit a second leads to x = 2; the landing takes
    // nothing from that speed.
    EXPECT_NEAR(body.GetTransform().Position().x, 2, 0.05f);
    EXPECT_EQ(body.velocity.x, 1);
}

TEST_F(CustomRigidbodyTest, AForceThroughTheCentreOfMassDoesNotTurnABody) {
    engine::SceneObject& object = engine::SceneObject::Create("body");
    object.AddComponent<engine::BoxCollider>();
    engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    Vector3 centre = body.WorldCenterOfMass();
    EXPECT_EQ(RigidbodyExtensions::ForceToTorque(body, {0, 10, 0}, centre, engine::ForceMode::Force), Vector3::Zero());

    // The torque is arm cross force: (0, 1, 0) x (0, 0, 1) = (1, 0, 0). As a velocity change it
    // does not depend on the body's inertia.
    Vector3 change = RigidbodyExtensions::ForceToTorque(body, {0, 0, 1}, centre + Vector3(0, 1, 0),
                                                        engine::ForceMode::VelocityChange);
    EXPECT_EQ(change, Vector3(1, 0, 0));
    RigidbodyExtensions::AddTorqueFromForceAtPosition(body, {0, 0, 1}, centre + Vector3(0, 1, 0),
                                                      engine::ForceMode::VelocityChange);
    EXPECT_EQ(body.AngularVelocity(), Vector3(1, 0, 0));
    // The helper adds the turning part alone, not the push on the centre.
    EXPECT_EQ(body.Velocity(), Vector3::Zero());
}

TEST_F(CustomRigidbodyTest, ASustainedForceFollowsItsCurveForTheScaledSpan) {
    engine::Rigidbody& body = engine::SceneObject::Create("body").AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    engine::Curve curve;
    curve.AddKey(0, 1);
    curve.AddKey(2, 1);
    // The curve's span of 2 is scaled by 0.5 to 1 s, which is 50 steps of 0.02 s. The first push
    // comes as the routine starts, before a step has run, hence the extra 10 in the sums below.
    body.StartRoutine(RigidbodyExtensions::AddForceCoroutine(&body, {0, 10, 0}, curve, 0.5f, 0));
    EXPECT_NEAR(body.Velocity().y, 10, 1e-4f);
    Steps(40);
    EXPECT_NEAR(body.Velocity().y, 10 + 40 * 10, 1e-2f);
    Steps(20);
    float sustained = body.Velocity().y;
    EXPECT_GE(sustained, 10 + 50 * 10 - 1e-2f); // the 0.04 s increments may reach the span one step late
    EXPECT_LE(sustained, 10 + 51 * 10 + 1e-2f);
    Steps(10);
    EXPECT_EQ(body.Velocity().y, sustained);
}

TEST_F(CustomRigidbodyTest, TheDragFormulasAgreeWithABodyUnderTheEnginesDrag) {
    namespace Drag = PhysicsUtil::DragFormulas;
    engine::Rigidbody& body = engine::SceneObject::Create("body").AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetDrag(2);
    float acceleration = Drag::GetRequiredAcceleraton(10, 2);
    // 500 steps are 10 s, long enough for push and drag to balance.
    for (int i = 0; i < 500; ++i) {
        body.AddForce({acceleration, 0, 0}, engine::ForceMode::Acceleration);
        Steps(1);
    }
    // The body is read after the step's gain; the formulas' speed is the one just before it.
    EXPECT_NEAR(body.Velocity().x - Drag::GetRequiredVelocityChange(10, 2), 10, 0.05f);
    EXPECT_NEAR(Drag::GetFinalVelocityFromAcceleration(acceleration, 2), 10, 1e-3f);
    EXPECT_NEAR(Drag::GetDragFromAcceleration(acceleration, 10), 2, 1e-3f);
    EXPECT_NEAR(Drag::GetDrag(Drag::GetRequiredVelocityChange(10, 2), 10), 2, 1e-3f);
}

} // namespace
} // namespace octolane
