/*
 * Checks the kick an exploding object gives the bodies under it, and how a curve adds velocity to
 * a body over a span. All tests but the last build the explosion inactive, attach fragments and
 * settings, then activate it and step, because activation sets off the blast. Velocities are
 * compared with worked values, so fragments start without gravity and a test turns it on only
 * where it matters.
 */
#include "physics/effects/explosions.h"

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace octolane {
namespace {

using engine::Rigidbody;
using engine::Vector3;

class ExplosionsTest : public testing::PhysicsTest {
protected:
    /// An explosion at the origin whose fragments are the children of its object.
    ExplodeRigidbodies& Explosion() {
        engine::SceneObject& object = engine::SceneObject::Create("Explosion");
        // Stays inactive until the test activates it, so that fragments, curves and receivers are
        // in place before the blast gathers its bodies.
        object.SetActive(false);
        ExplodeRigidbodies& explosion = object.AddComponent<ExplodeRigidbodies>();
        // Without a random shift of the centre the velocities can be compared exactly.
        explosion.explosion.additiveRandomDecalFromCenter = Vector3::Zero();
        return explosion;
    }

    Rigidbody& Fragment(ExplodeRigidbodies& explosion, Vector3 position) {
        engine::SceneObject& object = engine::SceneObject::Create("Fragment", &explosion.GetTransform());
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        return body;
    }
};

TEST_F(ExplosionsTest, BodiesFlyOutAndUpByTheirDistanceAndSpin) {
    ExplodeRigidbodies& explosion = Explosion();
    Rigidbody& near = Fragment(explosion, {0.5f, 0, 0});
    Rigidbody& far = Fragment(explosion, {0, 0, 2});
    explosion.Object().SetActive(true);
    Step(1);
    // At distance 0.5 the kick is 0.5 outward and 0.5 up; at distance 2 nothing is left outward
    // and the lift is 1.
    EXPECT_EQ(near.Velocity(), Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(far.Velocity(), Vector3(0, 1, 0));
    EXPECT_GT(near.AngularVelocity().Magnitude(), 0);
    EXPECT_EQ(explosion.rigidbodies.size(), 2u);

    explosion.Explode(); // gathers and kicks again
    EXPECT_EQ(near.Velocity(), Vector3(1, 1, 0));
}

TEST_F(ExplosionsTest, AReceiverMayTakeTheBlastAwayAndLeaveTheSpin) {
    ExplodeRigidbodies& explosion = Explosion();
    Rigidbody& body = Fragment(explosion, {0.5f, 0, 0});
    explosion.OnAddRigidbodyForceAndRotation.Add(
        +[](Rigidbody&, Vector3& velocity, Vector3&) { velocity = Vector3::Zero(); });
    explosion.Object().SetActive(true);
    Step(1);
    EXPECT_EQ(body.Velocity(), Vector3::Zero());
    EXPECT_GT(body.AngularVelocity().Magnitude(), 0);
}

TEST_F(ExplosionsTest, AntiGravityOfOneStepAStepHoldsTheBodiesUpForItsSpan) {
    ExplodeRigidbodies& explosion = Explosion();
    // The curve holds 0.02 s, one step at 50 a second, from 0 to 1 s, so gravity is cancelled for
    // about 50 steps. The 1 + 45 steps below stay inside that span; the 20 after them run past it.
    explosion.explosion.antiGravity.AddKey(0, 0.02f);
    explosion.explosion.antiGravity.AddKey(1, 0.02f);
    // With lift and push both zero, only gravity and its counterforce change the vertical speed.
    explosion.explosion.upwardLiftForceFromDistance = RangeInterpolation(0, 1, 0, 0);
    explosion.explosion.forceFromDistance = RangeInterpolation(0, 1, 0, 0);
    Rigidbody& body = Fragment(explosion, {0, 0, 0});
    body.SetUseGravity(true);
    Rigidbody& broken = Fragment(explosion, {0, 0, 1});
    explosion.Object().SetActive(true);
    Steps(1);
    DestroyImmediate(broken.Object()); // skipped from then on
    float held = body.Velocity().y;    // the first change comes with the kick, a step ahead of gravity
    Steps(45);
    EXPECT_NEAR(body.Velocity().y, held, 1e-3f);
    Steps(20);
    EXPECT_LT(body.Velocity().y, -0.1f);
}

TEST_F(ExplosionsTest, TheCompanionShrinksFragmentsFromTheirOwnScaleAndRemovesTheObjectAfterTheLongestFade) {
    ExplodeRigidbodies& explosion = Explosion();
    explosion.GetTransform().SetLocalScale({2, 2, 2});
    auto& companion = explosion.Object().AddComponent<ExplodeRigidbodies_FadeAndScaleOut>();
    companion.fragmentOut.delay = FloatRange(0, 0.5f);
    companion.fragmentOut.duration = FloatRange(1, 2);
    companion.fragmentScaleOut = 0.5f;
    Rigidbody& body = Fragment(explosion, {1, 0, 0});
    engine::Ref<engine::SceneObject> object = &explosion.Object();
    explosion.Object().SetActive(true);
    Step(1, 10);
    EXPECT_EQ(explosion.rigidbodies.size(), 1u);
    // At 10 steps a second the longest fade, 0.5 s delay plus 2 s duration, takes 25 steps: the
    // object is still there after 24 and gone by 26.
    Step(23, 10);
    ASSERT_TRUE(object);
    EXPECT_EQ(body.GetTransform().LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    Step(2, 10);
    EXPECT_FALSE(object);
}

TEST_F(ExplosionsTest, ASustainAddsTheCurveOverItsSpanFromTheFirstStep) {
    Rigidbody& body = engine::SceneObject::Create("Body").AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    engine::Curve curve;
    curve.AddKey(0, 1);
    curve.AddKey(0.1f, 1);
    int steps = 0;
    body.StartRoutine(PhysicsUtil::SustainCoroutine(&body, {0, 0, 1}, curve, [&] { ++steps; }));
    // The first addition comes inside StartRoutine, before any step. A span of 0.1 s at 0.02 s a
    // step gives five additions of 1, that one included, and the later steps add nothing.
    EXPECT_EQ(body.Velocity(), Vector3(0, 0, 1));
    Steps(10);
    EXPECT_EQ(steps, 5);
    EXPECT_NEAR(body.Velocity().z, 5, 1e-4f);
}

} // namespace
} // namespace octolane
