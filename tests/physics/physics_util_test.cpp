/*
 * Pins down the 3D query helpers: ray, box and sphere queries with filters, pushing a sphere out
 * of what it overlaps, tracking overlaps between updates, looking out for bodies, and listing the
 * bodies of a hierarchy. Scenes are built from static boxes and spheres whose faces lie at round
 * coordinates, so the expected pushes can be worked out by hand. Queries run straight after
 * objects are made or moved, without a step in between. The look-out tests share a street and
 * compare the helper with a plain engine cast.
 */
#include "physics/queries/physics_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/physics/physics_world.h"
#include "physics/queries/physics_overlaping_colliders.h"
#include "physics_fixture.h"

namespace octolane {
namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::RaycastHit;
using engine::Vector3;

class PhysicsUtilTest : public testing::PhysicsTest {
protected:
    /// Three thin walls across the z axis, at z = 1, 2 and 3.
    void Walls() {
        // Each wall is 0.1 thick, so its near face lies 0.05 before its centre. A ray from the
        // origin at z = -1 with length 10 passes through all three.
        for (int i = 1; i <= 3; ++i)
            walls.push_back(&Box("wall", {0, 0, static_cast<float>(i)}, {2, 2, 0.1f}));
    }

    // Reads only the first count entries, since what lies behind them in the buffer is not part of
    // the result. The colliders are sorted by address, so that the comparison does not depend on
    // the order of the hits; the expected list has to be sorted the same way.
    static std::vector<Collider*> CollidersOf(std::span<RaycastHit> hits, int count) {
        std::vector<Collider*> colliders;
        colliders.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            colliders.push_back(hits[i].collider.Get());
        std::sort(colliders.begin(), colliders.end());
        return colliders;
    }

    std::vector<BoxCollider*> walls;
    const Vector3 origin{0, 0, -1};
    const Vector3 tenForward{0, 0, 10};
};

TEST_F(PhysicsUtilTest, TheBufferFormKeepsTheHitsThatPassTheFilterAtTheFront) {
    Walls();
    // A span owns nothing: the call points it at the hits, and the test only looks at them.
    std::span<RaycastHit> hits;
    int count = 0;

    EXPECT_TRUE(PhysicsUtil::Raycast(origin, tenForward, hits, count));
    EXPECT_EQ(count, 3);

    Collider* rejected = walls[1];
    // Dropping the middle wall leaves a gap among the hits. The accepted ones must be moved
    // together, so that the first two entries are walls 1 and 3.
    EXPECT_TRUE(PhysicsUtil::Raycast(origin, tenForward, hits, count,
                                     [&](const RaycastHit& hit) { return hit.collider != rejected; }));
    std::vector<Collider*> expected{walls[0], walls[2]};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(CollidersOf(hits, count), expected);

    EXPECT_FALSE(PhysicsUtil::Raycast(origin, tenForward, hits, count, [](const RaycastHit&) { return false; }));
    EXPECT_EQ(count, 0);
}

TEST_F(PhysicsUtilTest, TheRayReachesAsFarAsItsVectorIsLong) {
    Walls();
    std::span<RaycastHit> hits;
    int count = 0;
    // From z = -1 the ray ends at z = 1.5, past the first wall but short of the second, whose near
    // face is at 1.95.
    PhysicsUtil::Raycast(origin, {0, 0, 2.5f}, hits, count);
    EXPECT_EQ(count, 1);
}

TEST_F(PhysicsUtilTest, FirstHitAndRayFormsDifferInWhatARejectedHitReturns) {
    Walls();
    int calls = 0;
    auto none = [](const RaycastHit&) { return false; };
    auto count = [&](const RaycastHit&) { ++calls; };

    // The form taking an origin and a vector returns false when the filter turns its hit down. The
    // form taking a ray and a distance returns true because something was hit, though no hit
    // passes and the callback is not called.
    EXPECT_FALSE(PhysicsUtil::Raycast(origin, tenForward, none, count));
    EXPECT_TRUE(PhysicsUtil::Raycast(engine::Ray(origin, tenForward), 10, none, count));
    EXPECT_EQ(calls, 0);

    // A null filter accepts every hit. The first form reports one wall and the second all three,
    // which brings the count from 1 to 4.
    EXPECT_TRUE(PhysicsUtil::Raycast(origin, tenForward, nullptr, count));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(PhysicsUtil::Raycast(engine::Ray(origin, tenForward), 10, nullptr, count));
    EXPECT_EQ(calls, 4);
}

TEST_F(PhysicsUtilTest, TheBoxOverlapTakesAFullSizeAndSkipsTheLastLayer) {
    // This box spans x from 0.7 to 0.9. A box of full size 1.6 reaches 0.8 and touches it, while
    // one of full size 0.8 reaches only 0.4; the sphere of radius 0.5 misses it as well.
    BoxCollider& near = Box("near", {0.8f, 0, 0}, {0.2f, 0.2f, 0.2f});
    BoxCollider& lastLayer = Box("last layer", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
    // The sphere query still finds this layer; the box query passes over it, although the collider
    // lies right at the centre.
    lastLayer.Object().SetLayer(31);

    std::vector<Collider*> inSphere;
    PhysicsUtil::OverlapSphere(inSphere, {0, 0, 0}, 0.5f);
    EXPECT_EQ(inSphere, std::vector<Collider*>{&lastLayer});

    EXPECT_EQ(PhysicsUtil::OverlapBox({0, 0, 0}, {1.6f, 1.6f, 1.6f}, {}), std::vector<Collider*>{&near});

    EXPECT_TRUE(PhysicsUtil::OverlapBox({0, 0, 0}, {0.8f, 0.8f, 0.8f}, {}).empty());
    PhysicsOverlapingColliders tracker; // takes half extents, and every layer
    // The same 0.8 taken as half extents reaches x = 0.8, so the near box counts here, and the one
    // on the last layer does too.
    tracker.UpdateBoxOverlap({0, 0, 0}, {0.8f, 0.8f, 0.8f}, {}, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(tracker.OverlapList().size(), 2u);
}

TEST_F(PhysicsUtilTest, CheckSphereAppliesItsFilter) {
    BoxCollider& box = Box("box", {0, 0, 0}, {1, 1, 1});
    EXPECT_TRUE(PhysicsUtil::CheckSphere({0, 0, 0}, 1));
    EXPECT_FALSE(PhysicsUtil::CheckSphere({0, 0, 0}, 1, [&](Collider& c) { return &c != &box; }));
}

TEST_F(PhysicsUtilTest, ContactsPushASphereOutOfTheFloorAndTriggersOnlyCount) {
    Ground();
    // The ball's lowest point is at 0.3 - 0.5 = -0.2 and the floor's top at 0, hence the push of
    // 0.2 straight up.
    engine::SphereCollider& ball = Sphere("ball", {0, 0.3f, 0}, 0.5f);
    int backouts = 0;
    Vector3 seenNormal;
    ContactsResult result;
    EXPECT_TRUE(PhysicsUtil::ComputeContacts(&ball, result, [&](Vector3&, Vector3 normal) {
        ++backouts;
        seenNormal = normal;
    }));
    EXPECT_EQ(result.backout, Vector3(0, 0.2f, 0));
    EXPECT_EQ(seenNormal, Vector3(0, 1, 0));
    EXPECT_EQ(backouts, 1);

    ball.GetTransform().SetPosition({0, 5, 0});
    BoxCollider& zone = Box("zone", {0, 5, 0}, {2, 2, 2});
    zone.SetIsTrigger(true);
    // The same result object is used again, and the floor of the first call must be gone from it.
    // A trigger makes the call return true and is listed, but gives no push and does not reach the
    // callback, so backouts stays at 1.
    EXPECT_TRUE(PhysicsUtil::ComputeContacts(&ball, result, [&](Vector3&, Vector3) { ++backouts; }));
    EXPECT_EQ(result.collided, std::vector<Collider*>{&zone});
    EXPECT_EQ(result.backout, Vector3::Zero());
    EXPECT_EQ(backouts, 1);
}

TEST_F(PhysicsUtilTest, ContactsTestAnOffCentreSphereWhereItIs) {
    // The wall spans z from 9.8 to 10.8. The sphere's centre, at z = 10, lies inside it, and the
    // nearest way out is back through the near face: 0.2 to the face plus the radius of 0.5 gives
    // -0.7. Measured from the object's own position, nothing would overlap.
    Box("wall", {0, 0, 10.3f}, {4, 4, 1});
    engine::SphereCollider& ball = Sphere("ball", {0, 0, 0}, 0.5f);
    ball.SetCenter({0, 0, 10});
    ContactsResult result;
    EXPECT_TRUE(PhysicsUtil::ComputeContacts(&ball, result));
    EXPECT_NEAR(result.backout.x, 0, 1e-4f);
    EXPECT_NEAR(result.backout.y, 0, 1e-4f);
    EXPECT_NEAR(result.backout.z, -0.7f, 1e-4f);
}

TEST_F(PhysicsUtilTest, ContactsOfOtherShapesWarnAndFindNothing) {
    Ground();
    BoxCollider& box = Box("box", {0, 0, 0}, {1, 1, 1});
    ContactsResult result;
    EXPECT_FALSE(PhysicsUtil::ComputeContacts(&box, result));
    EXPECT_TRUE(log.Contains("Only sphere colliders are implemented"));
    // A null collider is accepted and simply gives no contact.
    EXPECT_FALSE(PhysicsUtil::ComputeContacts(nullptr, result));
}

TEST_F(PhysicsUtilTest, TheBackoutIsTheLargestPushOnEachAxis) {
    engine::SphereCollider& ball = Sphere("ball", {0, 0, 0}, 0.5f);
    std::vector<Collider*> others{
        &ball,                                       // itself: skipped
        &Box("left", {-0.7f, 0, 0}, {0.6f, 4, 4}),   // pushes 0.1 toward +x
        &Box("nearer", {-0.5f, 0, 0}, {0.4f, 4, 4}), // pushes 0.2 toward +x
        &Box("below", {0, -0.9f, 0}, {4, 1, 4}),     // pushes 0.1 up
        &Box("apart", {0, 3, 0}, {1, 1, 1}),
    };
    Vector3 backout, normal;
    PhysicsUtil::ComputeBackout(ball, others, backout, normal);
    // On x the pushes of 0.1 and 0.2 do not add up to 0.3; the larger one already clears both
    // boxes. The normal is the direction of the combined push, (0.2, 0.1, 0), brought to unit
    // length.
    EXPECT_EQ(backout, Vector3(0.2f, 0.1f, 0));
    EXPECT_EQ(normal, Vector3(2, 1, 0).Normalized());
}

TEST_F(PhysicsUtilTest, TheBackoutMeetsOffCentreShapesWhereTheyAre) {
    engine::SphereCollider& ball = Sphere("ball", {0, 0, 0}, 0.5f);
    BoxCollider& shifted = Box("shifted", {0, 5, 0}, {4, 1, 4});
    shifted.SetCenter({0, -5.9f, 0}); // spans y -1.4 to -0.4: pushes 0.1 up
    BoxCollider& away = Box("away", {0, -0.9f, 0}, {4, 1, 4});
    away.SetCenter({0, -5, 0}); // its object overlaps, its box does not
    std::vector<Collider*> others{&shifted, &away};
    Vector3 backout, normal;
    PhysicsUtil::ComputeBackout(ball, others, backout, normal);
    EXPECT_EQ(backout, Vector3(0, 0.1f, 0));
    EXPECT_EQ(normal, Vector3::Up());
}

TEST_F(PhysicsUtilTest, TheTrackerReportsEnterStayAndExitAndFiltersOnlyOnEntry) {
    BoxCollider& a = Box("a", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
    PhysicsOverlapingColliders tracker;
    std::vector<std::string> moments;
    // Captured by reference, so that the filter can change its answer between updates.
    bool accept = true;
    auto update = [&] {
        tracker.UpdateSphereOverlap(
            {0, 0, 0}, 1, [&](Collider&) { return accept; }, [&](Collider&) { moments.push_back("enter"); },
            [&](Collider&) { moments.push_back("stay"); }, [&](Collider&) { moments.push_back("exit"); });
    };
    update();
    // The collider is already tracked, so a filter that now refuses it changes nothing and the
    // second update still reports a stay. Moving it out of the sphere gives one exit, and the
    // fourth update has nothing left to report.
    accept = false;
    update();
    a.GetTransform().SetPosition({5, 0, 0});
    update();
    update();
    EXPECT_EQ(moments, (std::vector<std::string>{"enter", "stay", "exit"}));
    EXPECT_TRUE(tracker.OverlapList().empty());
}

/// A street for look-outs: walls, a looker, bodies whose colliders sit on child objects and a body that carries a
/// trigger, all on the ground.
class LookoutTest : public PhysicsUtilTest {
protected:
    // The rigidbody sits on the root and the colliders on its children, so a hit on a hull has to
    // be traced up to the root's body. The hull is 2 long in z and rests on y = 0. The optional
    // trigger lies ahead of it, from z = 1.5 to 2.5 relative to the root. Gravity is off, so the
    // body stays where it was placed.
    engine::Rigidbody& Body(std::string_view name, Vector3 position, bool withTrigger = false) {
        engine::SceneObject& root = engine::SceneObject::Create(name);
        root.GetTransform().SetPosition(position);
        engine::SceneObject& hull = engine::SceneObject::Create("hull", &root.GetTransform());
        hull.GetTransform().SetLocalPosition({0, 0.5f, 0});
        hull.AddComponent<BoxCollider>().SetSize({1, 1, 2});
        if (withTrigger) {
            engine::SceneObject& zone = engine::SceneObject::Create("zone", &root.GetTransform());
            zone.GetTransform().SetLocalPosition({0, 0.5f, 2});
            auto& trigger = zone.AddComponent<BoxCollider>();
            trigger.SetSize({1, 1, 1});
            trigger.SetIsTrigger(true);
        }
        engine::Rigidbody& body = root.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        return body;
    }

    void Street() {
        Ground();
        Box("wall", {3, 1, 0}, {0.5f, 2, 6});
        Box("kerb", {-3, 0.1f, 0}, {0.5f, 0.2f, 8});
        looker = &Body("looker", {0, 0, 0});
        ahead = &Body("ahead", {0, 0, 4});
        Body("behind the wall", {5, 0, 0});
        Body("carrying a zone", {-4, 0, -4}, true);
    }

    /// The look-out as a plain cast and a test of what it hit.
    bool PlainLookout(Vector3 origin, float radius, Vector3 direction, float distance, engine::QueryTriggers triggers,
                      RaycastHit& hit) const {
        // Only the first hit is examined: a wall or the ground in front has no rigidbody, so the
        // answer is no, even with a body further along. The hit is filled in then as well, so it
        // means something to the caller only when the result is true.
        return engine::Physics::SphereCast(origin, radius, direction, hit, distance,
                                           engine::Physics::DefaultRaycastLayers, triggers) &&
               hit.rigidbody && hit.rigidbody.Get() != looker;
    }

    engine::Rigidbody* looker = nullptr;
    engine::Rigidbody* ahead = nullptr;
};

TEST_F(LookoutTest, ALookoutSeesTheNearestBodyButNotThroughWallsNorItsOwnBody) {
    Street();
    const engine::QueryTriggers ignore = engine::QueryTriggers::Ignore;
    struct Case {
        const char* what;
        Vector3 origin, direction;
        float distance;
        engine::Rigidbody* seen;
    } cases[] = {
        {"a body ahead", {0, 0.7f, 0}, {0, 0, 1}, 3.5f, ahead},
        {"a body out of reach", {0, 0.7f, 0}, {0, 0, 1}, 1.5f, nullptr},
        {"a body behind a wall", {0, 0.7f, 0}, {1, 0, 0}, 6, nullptr},
        {"the ground and a kerb only", {0, 0.7f, 0}, {-1, 0, 0}, 6, nullptr},
        {"its own body alone", {0, 0.7f, 0}, {0, 0, -1}, 1, nullptr},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool seen = PhysicsUtil::SphereCastForBody(c.origin, 0.5f, c.direction, c.distance, *looker, hit);
        EXPECT_EQ(seen, c.seen != nullptr) << c.what;
        if (seen) EXPECT_EQ(hit.rigidbody.Get(), c.seen) << c.what;
    }
    // Only the ground and the kerb lie along this cast, and neither has a body. The broad test is
    // told to leave out the looker, so it can rule the cast out.
    EXPECT_FALSE(engine::PhysicsWorld::SphereCastMayHitBody({0, 0.7f, 0}, 0.5f, {-1, 0, 0}, 6, looker,
                                                            engine::Physics::DefaultRaycastLayers, ignore));
}

// The broad test may only spare casts whose answer is no: from anywhere, in any direction, with or without
// triggers, the look-out says what the plain cast says.
TEST_F(LookoutTest, TheBroadTestNeverChangesWhatTheLookoutSees) {
    Street();
    // The fixed seed repeats the same casts on every run with the same standard library, so a
    // failing cast number can be looked up again.
    std::mt19937 random(13);
    std::uniform_real_distribution<float> across(-7, 7), height(0.2f, 1.4f), turn(-1, 1), radius(0.2f, 0.9f),
        reach(0.5f, 5);
    int seen = 0;
    int spared = 0;
    for (int i = 0; i < 2000; ++i) {
        // Braces fix the order of the draws from left to right; as arguments in parentheses they
        // could be evaluated in any order, and the casts would differ between compilers.
        Vector3 origin{across(random), height(random), across(random)};
        // The vertical part is cut to a fifth, so most casts run nearly level along the street
        // instead of into the ground or the sky. The direction is passed on without being
        // normalised.
        Vector3 direction{turn(random), turn(random) * 0.2f, turn(random)};
        float r = radius(random);
        float distance = reach(random);
        // Even casts ignore triggers and odd ones report them, so the zone in the street plays a
        // part in half of the runs.
        engine::QueryTriggers triggers = i % 2 ? engine::QueryTriggers::Report : engine::QueryTriggers::Ignore;
        RaycastHit plain;
        RaycastHit lookout;
        bool expected = PlainLookout(origin, r, direction, distance, triggers, plain);
        ASSERT_EQ(PhysicsUtil::SphereCastForBody(origin, r, direction, distance, *looker, lookout,
                                                 engine::Physics::DefaultRaycastLayers, triggers),
                  expected)
            << "cast " << i;
        // The bodies are compared only when one was seen, because a hit left by a negative answer
        // carries no promise.
        if (expected) EXPECT_EQ(lookout.rigidbody, plain.rigidbody) << "cast " << i;
        seen += expected;
        spared += !engine::PhysicsWorld::SphereCastMayHitBody(origin, r, direction, distance, looker,
                                                              engine::Physics::DefaultRaycastLayers, triggers);
    }
    // Agreement alone would prove little if nearly every cast saw nothing or the broad test spared
    // none. Of 2000 casts, over 100 must see a body and over 1000 must be ruled out early. These
    // limits depend on the street, the seed and the ranges above, so a change to any of them can
    // shift the counts.
    EXPECT_GT(seen, 100);
    EXPECT_GT(spared, 1000);
}

TEST_F(PhysicsUtilTest, EnumeratingBodiesOfCollidersCreatesOneBodyAnObject) {
    engine::SceneObject& root = engine::SceneObject::Create("root");
    engine::SceneObject& child = engine::SceneObject::Create("child", &root.GetTransform());
    child.AddComponent<BoxCollider>();
    child.AddComponent<engine::SphereCollider>();
    std::vector<engine::Rigidbody*> bodies = PhysicsUtil::EnumerateRigidbodies(
        root.GetTransform(), EnumerateRigidbodiesOption::Recursive, AutoCreateRigidbodiesOption::CollidersOnly);
    // There is one entry for each of the two colliders, and both point to the same new body on the
    // child. Callers can therefore meet a body twice in the list. The root has no collider and
    // gets no body.
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0], bodies[1]);
    EXPECT_EQ(bodies[0], child.GetComponent<engine::Rigidbody>());
    // Nothing is created this time: the single entry is the body that the call before left on the
    // child.
    EXPECT_TRUE(PhysicsUtil::EnumerateRigidbodies(root.GetTransform(), EnumerateRigidbodiesOption::FirstLevelChild,
                                                  AutoCreateRigidbodiesOption::No)
                    .size() == 1);
}

} // namespace
} // namespace octolane
