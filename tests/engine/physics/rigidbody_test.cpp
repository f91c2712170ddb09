/*
 * Checks a rigid body in small scenes advanced by whole physics steps: its motion laws, poses,
 * sleep, mass taken from colliders, and what the simulation holds for it. The usual path is to
 * build objects with the fixture's helpers, write to a body or its transform, call Steps, and read
 * the outcome from the body, a query or the PhysicsWorld counters. Expected numbers are worked out
 * from the step length Dt, which is 0.02 s by the times quoted here. Some tests read before the
 * step on purpose, because certain writes must show at once and others only after it. The
 * allocation tests let the scene run first and then require a count of zero.
 */
#include "engine/physics/rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/physics_fixture.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/instantiate.h"
#include "support/allocation_counter.h"

namespace engine {
namespace {

class RigidbodyTest : public testing::PhysicsTest {};

/// Counts its physics steps.
class StepCounter : public Component {
public:
    void OnPhysicsStep() override { ++steps; }
    int steps = 0;
};
REFLECT(StepCounter, Component) {}

TEST_F(RigidbodyTest, TheSimulationHoldsOneObjectABodyOrAStaticColliderAndLetsItGoWithIt) {
    Ground();
    Rigidbody& ball = Body<SphereCollider>("ball", {0, 2, 0});
    Rigidbody& cart = Body("cart", {3, 2, 0});
    SceneObject& wheel = SceneObject::Create("wheel");
    wheel.GetTransform().SetParent(&cart.GetTransform(), false);
    wheel.AddComponent<SphereCollider>();
    Steps(1);
    // Only the ball and the cart are bodies; the third simulation object is the ground, a collider
    // with no body above it.
    EXPECT_EQ(PhysicsWorld::BodyCount(), 2);
    EXPECT_EQ(PhysicsWorld::SimulationObjectCount(), 3); // the wheel is part of the cart's body

    Destroy(ball.Object());
    Destroy(cart.Object());
    Steps(1);
    EXPECT_EQ(PhysicsWorld::BodyCount(), 0);
    // The ground alone is left, so the wheel's shape went away with the cart that owned it.
    EXPECT_EQ(PhysicsWorld::SimulationObjectCount(), 1);
}

TEST_F(RigidbodyTest, AColliderGoesWithItsAncestorToTheBodyAboveItsNewPlace) {
    Rigidbody& cart = Body("cart", {0, 0, 0}, false);
    Rigidbody& wagon = Body("wagon", {5, 0, 0}, false);
    SceneObject& load = SceneObject::Create("load", &cart.GetTransform());
    SceneObject& crate = SceneObject::Create("crate", &load.GetTransform());
    // The collider sits two levels below the cart, and the test moves only the load between them,
    // so the change has to reach a collider whose own parent never changes.
    SphereCollider& sphere = crate.AddComponent<SphereCollider>();
    Steps(1);
    ASSERT_EQ(sphere.AttachedRigidbody(), &cart);
    struct Case {
        Transform* parent;
        Rigidbody* body;
    } cases[] = {{&wagon.GetTransform(), &wagon}, {nullptr, nullptr}, {&cart.GetTransform(), &cart}};
    for (const Case& c : cases) {
        load.GetTransform().SetParent(c.parent);
        Steps(1);
        EXPECT_EQ(sphere.AttachedRigidbody(), c.body) << "under " << (c.parent ? c.parent->Object().Name() : "none");
    }
    // With no parent the sphere stood as a static object of its own, so a count of 2, the cart and
    // the wagon, also shows that this object was removed.
    EXPECT_EQ(PhysicsWorld::SimulationObjectCount(), 2) << "the crate is a part of the cart again, not an object";
}

TEST_F(RigidbodyTest, TheCollidersOfAnInactiveObjectEnabledInPlayAllocateNothing) {
    Ground();
    SceneObject& spot = SceneObject::Create("spot");
    // Deactivated before the zones are added, so that their colliders first come up inside the
    // counted block below.
    spot.SetActive(false);
    // A tree of as many components, brought up once, leaves the scene's lists the room that a level's would have.
    SceneObject& warm = SceneObject::Create("warm");
    for (int i = 0; i < 3; ++i) {
        SceneObject::Create("zone", &spot.GetTransform()).AddComponent<BoxCollider>().SetIsTrigger(true);
        SceneObject::Create("step", &warm.GetTransform()).AddComponent<StepCounter>();
    }
    warm.SetActive(false);
    warm.SetActive(true);
    Steps(1);
    {
        // The count covers the activation alone; the inner scope ends before the next step.
        testing::CountedAllocations counted;
        spot.SetActive(true);
        EXPECT_EQ(counted.Count(), 0);
    }
    Steps(1);
    EXPECT_EQ(PhysicsWorld::SimulationObjectCount(), 4) << "the ground and the three zones";
}

// With n = 50 and Dt = 0.02 the speed reaches 9.81 downwards, and the fall is 9.81 · 0.0004 · 50 ·
// 51 / 2 ≈ 5.003, so the ball ends near 94.997. Plain ½·g·t² would give 4.905, far outside the
// tolerance.
TEST_F(RigidbodyTest, FallsFreelyByTheSemiImplicitEulerLaw) {
    Rigidbody& body = Body<SphereCollider>("ball", {0, 100, 0});
    StepCounter& counter = body.Object().AddComponent<StepCounter>();
    const int n = 50;
    Steps(n);
    // The formulas below hold only if exactly n steps ran, so the test stops here when they did
    // not.
    ASSERT_EQ(counter.steps, n);
    float g = -9.81f;
    EXPECT_NEAR(body.Velocity().y, n * g * Dt, 1e-3f);
    // v(k) = k·g·dt, and each step moves by the new velocity.
    EXPECT_NEAR(body.GetTransform().Position().y, 100 + g * Dt * Dt * n * (n + 1) / 2.0f, 1e-3f);
    EXPECT_NEAR(body.Velocity().x, 0, 1e-6f);
}

TEST_F(RigidbodyTest, DragTakesItsShareOfTheVelocityEachStep) {
    Rigidbody& body = Body<SphereCollider>("ball", {0, 0, 0}, false);
    body.SetDrag(2);
    body.SetVelocity({10, 0, 0});
    Steps(25);
    // Each step keeps 1 − 2 · 0.02 = 0.96 of the velocity, and 10 · 0.96^25 ≈ 3.60 is left after
    // 25 steps.
    EXPECT_NEAR(body.Velocity().x, 10 * std::pow(1 - 2 * Dt, 25.0f), 1e-3f);
    // Here drag × dt is 100 · 0.02 = 2; an unclamped factor of 1 − 2 = −1 would send the body back
    // at full speed.
    body.SetDrag(100); // drag × dt beyond 1 stops the body in one step, never reverses it
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, 0, 1e-6f);
}

// For a push of 4 the table gives these linear and angular speeds: Force 0.04 and 0.4, Impulse 2
// and 20, VelocityChange 4 and 4, Acceleration 0.08 and 0.08. Only the first two depend on mass
// and inertia, and only Force and Acceleration are scaled by the step.
TEST_F(RigidbodyTest, EachForceModeChangesVelocityAndSpinByItsLaw) {
    const float mass = 2, f = 4;
    // A ball of radius 0.5 and mass 2 has the moment 2/5·m·r² = 0.2 about any axis.
    const float inertia = 0.2f;
    struct Case {
        ForceMode mode;
        float linear, angular;
    } cases[] = {
        {ForceMode::Force, f / mass * Dt, f / inertia * Dt},
        {ForceMode::Impulse, f / mass, f / inertia},
        {ForceMode::VelocityChange, f, f},
        {ForceMode::Acceleration, f * Dt, f * Dt},
    };
    for (const Case& c : cases) {
        Rigidbody& body = Body<SphereCollider>("ball", {0, 0, 0}, false);
        body.SetMass(mass);
        // Angular drag would take a share of the spin during the step and blur the comparison.
        body.SetAngularDrag(0);
        // The impulse case spins at 20, above the limit of 7 that a body has by default, so the
        // limit is raised out of the way.
        body.SetMaxAngularVelocity(1000);
        body.AddForce({f, 0, 0}, c.mode);
        body.AddTorque({0, f, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body.Velocity().x, c.linear, 1e-4f) << static_cast<int>(c.mode);
        EXPECT_NEAR(body.AngularVelocity().y, c.angular, 1e-3f) << static_cast<int>(c.mode);
        // Each case starts at the origin, so the ball has to be gone before the next one is made
        // there, or the two would overlap and push each other.
        DestroyImmediate(body.Object());
    }
}

TEST_F(RigidbodyTest, ForceAtAPointAlsoTurnsAndSpinIsLimited) {
    Rigidbody& body = Body<SphereCollider>("ball", {0, 0, 0}, false);
    body.SetAngularDrag(0);
    body.AddForceAtPosition({0, 0, 1}, {1, 0, 0}, ForceMode::VelocityChange);
    // Read with no step in between: a velocity change acts on the body at once.
    EXPECT_NEAR(body.Velocity().z, 1, 1e-5f);
    // (1, 0, 0) × (0, 0, 1) = (0, −1, 0)
    EXPECT_NEAR(body.AngularVelocity().y, -1, 1e-5f);
    body.SetAngularVelocity({0, 100, 0});
    Steps(1);
    // No limit was set on this body, so the spin of 100 is cut to the default of 7.
    EXPECT_NEAR(body.AngularVelocity().Magnitude(), 7, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicBodiesIgnoreForcesAndVelocityAndFollowTheirTransform) {
    Rigidbody& body = Body("crate", {0, 5, 0});
    body.SetIsKinematic(true);
    // Both writes come after the switch to kinematic; if either took effect, or gravity did, ten
    // steps would move the crate off its exact place.
    body.AddForce({100, 0, 0}, ForceMode::VelocityChange);
    body.SetVelocity({0, 10, 0});
    Steps(10);
    EXPECT_EQ(body.GetTransform().Position(), Vector3(0, 5, 0));
    body.GetTransform().SetPosition({3, 5, 0});
    // A write to the transform is seen through the body without a step.
    EXPECT_EQ(body.Position(), Vector3(3, 5, 0));
    body.SetIsKinematic(false);
    Steps(1);
    // Once the body is dynamic again gravity takes hold in the very next step, and the fall starts
    // from the place its transform was given.
    EXPECT_LT(body.GetTransform().Position().y, 5);
}

TEST_F(RigidbodyTest, BodyAndTransformPosesAreWrittenApartUntilTheStep) {
    Rigidbody& body = Body("crate", {0, 0, 0}, false);
    body.SetPosition({2, 0, 0});
    // A pose written to the body reaches the transform only with the step, while the body itself
    // reports it immediately.
    EXPECT_EQ(body.GetTransform().Position(), Vector3(0, 0, 0));
    EXPECT_EQ(body.Position(), Vector3(2, 0, 0));
    Steps(1);
    EXPECT_EQ(body.GetTransform().Position(), Vector3(2, 0, 0));
    body.GetTransform().SetPosition({-1, 0, 0});
    EXPECT_EQ(body.Position(), Vector3(-1, 0, 0));
    Steps(1);
    // At rest where its transform agrees with it, it is moved by its transform and written back by its pose.
    body.GetTransform().SetPosition({4, 0, 0});
    // The last write wins. The pose given, −1, is also where the body already lay, so comparing it
    // with the last simulated pose alone would see no change and leave the transform at 4.
    body.SetPosition({-1, 0, 0});
    Steps(1);
    EXPECT_EQ(body.GetTransform().Position(), Vector3(-1, 0, 0));
}

TEST_F(RigidbodyTest, AKinematicBodyMovedByMovePositionPushesWhatIsInItsWay) {
    Rigidbody& pusher = Body("pusher", {0, 0, 0}, false);
    pusher.SetIsKinematic(true);
    Rigidbody& crate = Body("crate", {1.2f, 0, 0}, false);
    for (int i = 1; i <= 25; ++i) {
        // The target moves on by 0.05 a step, which is a speed of 2.5. The boxes are a unit wide,
        // so the gap of 0.2 closes after four steps and the rest of the way is pushing.
        pusher.MovePosition({i * 0.05f, 0, 0});
        EXPECT_NEAR(pusher.GetTransform().Position().x, (i - 1) * 0.05f, 1e-5f) << "the transform follows at the step";
        Steps(1);
    }
    EXPECT_NEAR(pusher.GetTransform().Position().x, 1.25f, 1e-5f);
    // The pusher's front face ends at 1.25 + 0.5 = 1.75, which puts the centre of a crate touching
    // it at 2.25; the bound leaves a little room for contact overlap.
    EXPECT_GT(crate.GetTransform().Position().x, 2.2f);
    // The crate must pick up speed from the pusher, not merely be shifted out of the overlap.
    EXPECT_GT(crate.Velocity().x, 1);
}

TEST_F(RigidbodyTest, WritesWakeASleepingBody) {
    Ground();
    Rigidbody& body = Body("crate", {0, 0.5f, 0});
    body.Sleep();
    Steps(1);
    EXPECT_TRUE(body.IsSleeping());
    body.SetVelocity({0, 5, 0});
    // The write itself wakes the body, before any step has run.
    EXPECT_FALSE(body.IsSleeping());
    Steps(5);
    EXPECT_GT(body.GetTransform().Position().y, 0.6f);
}

TEST_F(RigidbodyTest, ABodyAtRestFallsAsleepAfterFourTenthsOfASecondUnlessItsThresholdIsZero) {
    Ground();
    Rigidbody& resting = Body("resting", {0, 0.5f, 0});
    Rigidbody& keptAwake = Body("kept awake", {3, 0.5f, 0});
    // The second box rests in the same way, so the threshold of zero is the only reason for it to
    // stay awake.
    keptAwake.SetSleepThreshold(0);
    // The two checks bracket the 0.4 s limit: 15 steps make 0.3 s and 25 make 0.5 s.
    Steps(15);
    EXPECT_FALSE(resting.IsSleeping()) << "0.3 s at rest";
    Steps(10);
    EXPECT_TRUE(resting.IsSleeping()) << "0.5 s at rest";
    EXPECT_FALSE(keptAwake.IsSleeping());
}

TEST_F(RigidbodyTest, ValuesThatAreNotFiniteAreRefusedWithTheObjectsName) {
    Rigidbody& body = Body("crate", {0, 0, 0}, false);
    ExpectError("not finite");
    float nan = std::nanf("");
    body.SetVelocity({nan, 0, 0});
    body.AddForce({0, INFINITY, 0});
    body.SetPosition({0, 0, nan});
    body.MoveRotation({nan, 0, 0, 1});
    // One error for each of the four refused calls, whichever value was bad.
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 4u);
    EXPECT_TRUE(log.Contains("crate"));
    body.SetVelocity({1, 0, 0});
    Steps(5);
    // Nothing of the refused values may stay in the body: a velocity of 1 over 5 steps of 0.02 s
    // gives exactly the expected 0.1.
    EXPECT_NEAR(body.GetTransform().Position().x, 0.1f, 1e-4f);
}

TEST_F(RigidbodyTest, AxisLocksHoldFrozenMotion) {
    Rigidbody& body = Body<SphereCollider>("ball", {0, 10, 0});
    // The Y lock has to hold against gravity as well as the upward part of the impulse, while X
    // stays free.
    body.SetAxisLocks(AxisLock::PositionY | AxisLock::Rotation);
    body.AddForce({5, 5, 0}, ForceMode::Impulse);
    body.AddTorque({0, 3, 0}, ForceMode::Impulse);
    Steps(10);
    EXPECT_NEAR(body.GetTransform().Position().y, 10, 1e-5f);
    EXPECT_GT(body.GetTransform().Position().x, 0.5f);
    EXPECT_EQ(body.AngularVelocity(), Vector3::Zero());
}

TEST_F(RigidbodyTest, CentreOfMassAndInertiaComeFromTheColliders) {
    SceneObject& object = SceneObject::Create("dumbbell");
    for (float x : {-1.0f, 1.0f}) {
        SceneObject& end = SceneObject::Create("end", &object.GetTransform());
        // The balls sit at −0.5 and 1.5, so their centre is 0.5 away from the object's own origin
        // and a centre of mass left at the origin would be noticed.
        end.GetTransform().SetLocalPosition({x + 0.5f, 0, 0});
        end.AddComponent<SphereCollider>();
    }
    object.GetTransform().SetPosition({10, 0, 0});
    // The body is added last, so it has to gather colliders that already exist below it.
    Rigidbody& body = object.AddComponent<Rigidbody>();
    body.SetMass(2);
    EXPECT_EQ(body.WorldCenterOfMass(), Vector3(10.5f, 0, 0));
    EXPECT_EQ(body.CenterOfMass(), Vector3(0.5f, 0, 0));
    // Two balls of mass 1 at ±1 from the centre: about the bar's axis only their own moments remain.
    Vector3 inertia = body.InertiaTensor();
    float smallest = std::min({inertia.x, inertia.y, inertia.z});
    float largest = std::max({inertia.x, inertia.y, inertia.z});
    // A ball's own moment is 2/5 · 1 · 0.5² = 0.1, which makes 0.2 for the pair. Across the bar
    // each ball adds 1 · 1² for its distance, which gives 2.2.
    EXPECT_NEAR(smallest, 2 * 0.4f * 0.25f, 1e-3f);
    EXPECT_NEAR(largest, 2 * 0.4f * 0.25f + 2, 1e-3f);
}

TEST_F(RigidbodyTest, ABodyReshapedAgainAndAgainHasItsPresentPartsAloneInItsMassAndHits) {
    SceneObject& object = SceneObject::Create("bar");
    std::vector<SceneObject*> ends;
    for (float x : {-0.5f, 1.5f, 3.5f}) {
        SceneObject& end = SceneObject::Create("end", &object.GetTransform());
        end.GetTransform().SetLocalPosition({x, 0, 0});
        end.AddComponent<SphereCollider>();
        ends.push_back(&end);
    }
    object.GetTransform().SetPosition({10, 0, 0});
    Rigidbody& body = object.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    // The ray goes down through x = 13.5, where only the third ball is, at 10 + 3.5.
    auto hitsFarEnd = [] { return Physics::Raycast({13.5f, 5, 0}, Vector3::Down(), 10); };
    // No step runs in this loop, so the centre of mass and the ray must take in each change by
    // themselves. With two balls the mean is (−0.5 + 1.5) / 2 = 0.5, and with three it is 1.5.
    // Repeating it would expose parts that pile up from round to round.
    for (int round = 0; round < 3; ++round) {
        ends[2]->SetActive(false);
        EXPECT_EQ(body.WorldCenterOfMass(), Vector3(10.5f, 0, 0));
        EXPECT_FALSE(hitsFarEnd()) << "a part taken away leaves nothing behind, round " << round;
        ends[2]->SetActive(true);
        EXPECT_EQ(body.WorldCenterOfMass(), Vector3(11.5f, 0, 0));
        EXPECT_TRUE(hitsFarEnd());
    }
}

TEST_F(RigidbodyTest, ABodyFarOutStaysAsleepWhenItsPartsAreWrittenWhereTheyAre) {
    // Around 4000 neighbouring floats are about 0.00024 apart, so turning a world position into a
    // local one and back may not return the same value.
    const Vector3 farOut{4000, 0, -3000};
    Static("ground", farOut + Vector3(0, -0.5f, 0)).SetSize({20, 1, 20});
    SceneObject& raft = SceneObject::Create("raft");
    raft.GetTransform().SetPosition(farOut + Vector3(0, 0.5f, 0));
    std::vector<Transform*> planks;
    for (float x : {-0.6f, 0.6f}) {
        SceneObject& plank = SceneObject::Create("plank", &raft.GetTransform());
        plank.GetTransform().SetLocalPosition({x, 0, 0});
        plank.AddComponent<BoxCollider>().SetSize({1.2f, 1, 2});
        planks.push_back(&plank.GetTransform());
    }
    Rigidbody& body = raft.AddComponent<Rigidbody>();
    Steps(1);
    // Built here, it comes to rest elsewhere: its parts' places on it are measured from another pose now.
    body.SetVelocity({3, 0, 2});
    Steps(100);
    body.Sleep();
    for (int step = 0; step < 10; ++step) {
        // Each write keeps the plank where it is, up to rounding; taken for a real move, it would
        // reshape the body and wake it.
        for (Transform* plank : planks)
            plank->SetPosition(plank->Position());
        Steps(1);
        ASSERT_TRUE(body.IsSleeping()) << "rounding far from the origin is no move of a part, step " << step;
    }
    // A shift of 0.1 is some four hundred times the float spacing out here, so it cannot pass for
    // rounding.
    planks[0]->SetLocalPosition({-0.7f, 0, 0});
    Steps(1);
    EXPECT_FALSE(body.IsSleeping()) << "a part that does move on the body reshapes and wakes it";
}

TEST_F(RigidbodyTest, ABodyThatTakesCollidersAboardInPlayAllocatesNothing) {
    Ground();
    Rigidbody& wagon = Body("wagon", {0, 0.5f, 0});
    // Kinematic, so the wagon stays put while its shape changes.
    wagon.SetIsKinematic(true);
    SceneObject& load = SceneObject::Create("load");
    load.GetTransform().SetPosition({0, 2, 0});
    load.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    SceneObject& sensor = SceneObject::Create("sensor", &load.GetTransform());
    sensor.AddComponent<SphereCollider>().SetIsTrigger(true);
    // The load and its sensor have been in the simulation as static colliders by now, so what is
    // counted below is only their passage to the wagon.
    Steps(2);
    testing::CountedAllocations counted;
    load.GetTransform().SetParent(&wagon.GetTransform(), true);
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::Down(), 10)) << "a query catches up with the load aboard";
    Steps(2);
    EXPECT_EQ(counted.Count(), 0);
    EXPECT_EQ(load.GetComponent<BoxCollider>()->AttachedRigidbody(), &wagon);
}

TEST_F(RigidbodyTest, BodiesAndCollidersSpawnedAndDestroyedInPlayAllocateNothingOnceWarm) {
    Ground();
    // A body of two parts with a trigger riding along on a child, as the pieces that games spawn are.
    SceneObject& crate = SceneObject::Create("Crate");
    crate.SetActive(false);
    crate.AddComponent<Rigidbody>();
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<SphereCollider>().SetCenter({0, 0.5f, 0});
    SceneObject& sensor = SceneObject::Create("Sensor", &crate.GetTransform());
    sensor.AddComponent<BoxCollider>().SetIsTrigger(true);
    Ref<SceneObject> spawned;
    // Lets the previous copy go and brings up a new one in each frame. The template is inactive,
    // so the copy can be placed before it is activated and enters the simulation at its final
    // position.
    auto respawn = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            if (spawned) Destroy(*spawned);
            spawned = Instantiate(crate, nullptr, false);
            spawned->GetTransform().SetPosition({0, 1, 0});
            spawned->SetActive(true);
            Steps(1);
        }
    };
    // Ten uncounted rounds let the pools and lists grow to their working size; the sixty after
    // them must reuse that room.
    respawn(10);
    testing::CountedAllocations counted;
    respawn(60);
    EXPECT_EQ(counted.Count(), 0);
    EXPECT_TRUE(PhysicsWorld::AttachedBody(*spawned->GetComponent<SphereCollider>())) << "the copy is a live body";
}

} // namespace
} // namespace engine
