/*
 * Checks rays, sweeps, overlaps, penetration and bounds against distances that can be worked out
 * by hand. Most tests place colliders and ask at once, without a step, so they also show that
 * queries see the present transforms. Unless resized, boxes have sides of 1 and spheres a radius
 * of 0.5, which is where most of the expected numbers come from. Two tests look at cost: repeated
 * queries must neither sync again nor allocate.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/physics_fixture.h"
#include "engine/physics/physics_world.h"
#include "support/allocation_counter.h"

namespace engine {
namespace {

class QueriesTest : public testing::PhysicsTest {};

TEST_F(QueriesTest, ARayGivesOneHitACollider) {
    BoxCollider& near = Static("near", {0, 0, 5});
    SphereCollider& far = Static<SphereCollider>("far", {0, 0, 10});
    RaycastHit hit;
    // A direction of any length.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 40}, hit));
    EXPECT_EQ(hit.collider, &near);
    // The near face is at 5 - 0.5. The distance is in world units and is not scaled by the
    // direction's length of 40.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_EQ(hit.point, Vector3(0, 0, 4.5f));
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    std::array<RaycastHit, 8> hits;
    int count = Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, hits);
    ASSERT_EQ(count, 2);
    // Either slot is accepted, so the test does not rely on the order of the hits.
    bool sawFar = hits[0].collider == &far || hits[1].collider == &far;
    EXPECT_TRUE(sawFar);
    // The limit of 4.4 ends just short of the face at 4.5.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.4f));
}

// Forty boxes from z = 2 to 5.9 stand in the way, and the target is a trigger on the layer that
// raycasts ignore. None of this matters to Collider::Raycast, which tests its own collider only;
// the length limit still applies.
TEST_F(QueriesTest, AColliderCastsAgainstItselfAloneWhateverIsInFront) {
    for (int i = 0; i < 40; ++i)
        Static("crowd", {0, 0, 2.0f + i * 0.1f});
    SphereCollider& target = Static<SphereCollider>("target", {0, 0, 20});
    target.Object().SetLayer(Physics::IgnoreRaycastLayer);
    target.SetIsTrigger(true);
    RaycastHit hit;
    ASSERT_TRUE(target.Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100));
    EXPECT_EQ(hit.collider, &target);
    EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);
    EXPECT_FALSE(target.Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 19));
}

TEST_F(QueriesTest, ARaySkipsTheColliderItStartsIn) {
    BoxCollider& inside = Static("inside", {0, 0, 0});
    inside.SetSize({2, 2, 2});
    BoxCollider& ahead = Static("ahead", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &ahead);
}

// Skipping goes by collider and not by body. The ray starts inside the hull and the sensor, which
// are both passed over, yet it still hits the bumper of the same car.
TEST_F(QueriesTest, ARayFromInsideABodySkipsOnlyThePartsThatHoldItsOrigin) {
    BoxCollider& ground = Ground();
    Rigidbody& car = Body("car", {0, 1, 0}, false);
    BoxCollider& hull = *car.Object().GetComponent<BoxCollider>();
    hull.SetSize({2, 1, 4});
    SceneObject& bumper = SceneObject::Create("bumper", &car.GetTransform());
    bumper.GetTransform().SetLocalPosition({0, 0, 3});
    BoxCollider& bumperBox = bumper.AddComponent<BoxCollider>();
    SceneObject& sensor = SceneObject::Create("sensor", &car.GetTransform());
    sensor.AddComponent<BoxCollider>().SetIsTrigger(true);
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::Down(), hit));
    EXPECT_EQ(hit.collider, &ground);
    EXPECT_NEAR(hit.distance, 1, 1e-4f);
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::Forward(), hit));
    EXPECT_EQ(hit.collider, &bumperBox);
    // The bumper's centre is at z = 3, so its near face is at 2.5.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    car.GetTransform().SetPosition({0, 1, 10});
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::Forward(), hit));
    EXPECT_EQ(hit.collider, &hull) << "the car is met from where it stood";
    // The hull is 4 long and now centred at z = 10, so its near face is at 8. The origin is no
    // longer inside it, so it counts as a hit.
    EXPECT_NEAR(hit.distance, 8, 1e-4f);
}

// Three boxes stand in line at z = 3, 6 and 9, and each case names the first one that the ray may
// see. The global switch matters only with QueryTriggers::Global; Ignore and Report override it.
// The mask 1 << 9 matches none of them, so nothing is hit.
TEST_F(QueriesTest, LayerMasksAndTheTriggerOptionChooseWhatIsSeen) {
    BoxCollider& trigger = Static("trigger", {0, 0, 3});
    trigger.SetIsTrigger(true);
    BoxCollider& hidden = Static("hidden", {0, 0, 6});
    hidden.Object().SetLayer(Physics::IgnoreRaycastLayer);
    BoxCollider& wall = Static("wall", {0, 0, 9});
    wall.Object().SetLayer(8);
    struct Case {
        int mask;
        QueryTriggers triggers;
        bool hitsTriggersGlobally;
        const Collider* first;
    } cases[] = {
        {Physics::DefaultRaycastLayers, QueryTriggers::Global, true, &trigger},
        {Physics::DefaultRaycastLayers, QueryTriggers::Global, false, &wall},
        {Physics::DefaultRaycastLayers, QueryTriggers::Ignore, true, &wall},
        {Physics::DefaultRaycastLayers, QueryTriggers::Report, false, &trigger},
        {Physics::AllLayers, QueryTriggers::Ignore, true, &hidden},
        {1 << 8, QueryTriggers::Report, true, &wall},
        {1 << 9, QueryTriggers::Report, true, nullptr},
    };
    for (const Case& c : cases) {
        Physics::SetQueriesHitTriggers(c.hitsTriggersGlobally);
        RaycastHit hit;
        bool any = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, c.mask, c.triggers);
        EXPECT_EQ(any, c.first != nullptr) << c.mask;
        if (any) EXPECT_EQ(hit.collider, c.first) << c.mask << " " << static_cast<int>(c.triggers);
    }
}

TEST_F(QueriesTest, TransformWritesReachQueriesAtOnceAlsoThroughParents) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child", &parent.GetTransform());
    BoxCollider& box = child.AddComponent<BoxCollider>();
    parent.GetTransform().SetPosition({0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    parent.GetTransform().SetLocalScale({4, 4, 4});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The parent's scale of 4 makes the box reach 2 from its centre: 10 - 2 = 8.
    EXPECT_NEAR(hit.distance, 8, 1e-4f);
    parent.SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    parent.SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // Removes the collider alone; its object stays.
    DestroyImmediate(box);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(QueriesTest, AQueryCatchesUpWithWhatMovedAndDoesNoWorkWhenNothingDid) {
    Static("wall", {0, 0, 10});
    Rigidbody& car = Body("car", {5, 0, 0}, false);
    SceneObject& hull = SceneObject::Create("hull", &car.GetTransform());
    BoxCollider& hullBox = hull.AddComponent<BoxCollider>();
    hull.GetTransform().SetLocalPosition({0, 0, 3});
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The query just before has already brought the physics world up to date, so the same query
    // must leave this count as it is.
    uint64_t synced = PhysicsWorld::SyncCount();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(PhysicsWorld::SyncCount(), synced);

    // The body moved by its transform, then a part of it moved and turned on it: each is seen by the next query.
    car.GetTransform().SetPosition({0, 0, 0});
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, car.Object().GetComponent<BoxCollider>());
    ASSERT_TRUE(Physics::Raycast({0, 5, 3}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, &hullBox);
    hull.GetTransform().SetLocalPositionAndRotation({0, 0, 6}, Quaternion::Euler(0, 0, 45));
    ASSERT_TRUE(Physics::Raycast({0, 5, 6}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, &hullBox);
    // Turned by 45 degrees, the box has an edge on top at sqrt(0.5), about 0.707, so the ray from
    // y = 5 travels about 4.293.
    EXPECT_NEAR(hit.distance, 5 - std::sqrt(0.5f), 1e-4f);
    // The hull has left z = 3. The two boxes now cover z from -0.5 to 0.5 and from 5.5 to 6.5.
    EXPECT_FALSE(Physics::Raycast({0, 5, 3}, {0, -1, 0}, hit));
    synced = PhysicsWorld::SyncCount();
    ASSERT_TRUE(Physics::Raycast({0, 5, 6}, {0, -1, 0}, hit));
    EXPECT_EQ(PhysicsWorld::SyncCount(), synced);
    // Midway between two equal boxes at z = 0 and z = 6.
    EXPECT_NEAR(PhysicsWorld::WorldCenterOfMass(car).z, 3, 1e-4f);
}

TEST_F(QueriesTest, ABodysOnePartTurnedOnItIsMetWhereItNowStands) {
    SceneObject& car = SceneObject::Create("car");
    Rigidbody& body = car.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    SceneObject& hull = SceneObject::Create("hull", &car.GetTransform());
    BoxCollider& box = hull.AddComponent<BoxCollider>();
    box.SetSize({1, 1, 4});
    // The box reaches from z = -1 to 3. A quarter turn about y lays that length along x, so the
    // ray at x = 2.5 hits only if the query uses the new rotation.
    box.SetCenter({0, 0, 1});
    body.SetVelocity({1, 0, 0});
    Steps(1);
    hull.GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2.5f, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, &box);
    Vector3 hullMiddle = car.GetTransform().Position() + Vector3(1, 0, 0);
    EXPECT_NEAR(Vector3::Distance(PhysicsWorld::WorldCenterOfMass(body), hullMiddle), 0, 1e-4f);
    Vector3 before = car.GetTransform().Position();
    Steps(1);
    // The turn moves the centre of mass, but that must not move the car: in one step it goes 1 ×
    // 0.02, as its velocity says.
    EXPECT_NEAR(car.GetTransform().Position().x - before.x, Dt, 1e-4f);
    EXPECT_NEAR(body.Velocity().x, 1, 1e-4f);
}

TEST_F(QueriesTest, OverlapsTestTheTrueShapeAndFillTheCallersBuffer) {
    BoxCollider& box = Static("box", {0, 0, 0});
    // The ball reaches into the box's bounding corner region but not the box itself.
    Vector3 nearCorner{0.9f, 0.9f, 0.9f};
    std::array<Collider*, 4> found{};
    // The box's corner at 0.5 on each axis is 0.4 × sqrt(3), about 0.693, from the ball's centre:
    // out of reach for a radius of 0.6, within reach for 0.8.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(nearCorner, 0.6f, found), 0);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(nearCorner, 0.8f, found), 1);
    EXPECT_EQ(found[0], &box);
    EXPECT_TRUE(Physics::CheckSphere({0, 0.9f, 0}, 0.5f));
    EXPECT_FALSE(Physics::CheckSphere({0, 1.1f, 0}, 0.5f));
    Quaternion turned = Quaternion::Euler(0, 0, 45);
    // A unit cube turned by 45° reaches 0.707 along x; an upright one 0.5.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({1.1f, 0, 0}, {0.5f, 0.5f, 0.5f}, found, turned), 1);
    // The fixed box ends at x = 0.5. An upright box at 1.1 begins at 0.6 and misses it; the turned
    // one begins at about 0.393 and overlaps. At 1.3 even the turned one begins at about 0.593.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({1.1f, 0, 0}, {0.5f, 0.5f, 0.5f}, found), 0);
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0.9f, 0, 0}, {0.5f, 0.5f, 0.5f}, found), 1);
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({1.3f, 0, 0}, {0.5f, 0.5f, 0.5f}, found, turned), 0);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 10).size(), 1u);
}

TEST_F(QueriesTest, QueriesIntoTheCallersBufferAllocateNothing) {
    Ground();
    for (int i = 0; i < 20; ++i)
        Static<SphereCollider>("ball", {i * 0.7f, 0.5f, 0});
    Body("crate", {0, 3, 0});
    std::array<RaycastHit, 8> hits;
    std::array<Collider*, 8> found;
    auto queries = [&] {
        RaycastHit hit;
        int n = Physics::RaycastNonAlloc({0, 5, 0}, {0, -1, 0}, hits);
        n += Physics::Raycast({-5, 0.5f, 0}, {1, 0, 0}, hit);
        n += Physics::OverlapSphereNonAlloc({3, 0.5f, 0}, 1, found);
        n += Physics::OverlapBoxNonAlloc({3, 0.5f, 0}, {1, 1, 1}, found);
        n += Physics::SphereCastNonAlloc({-5, 0.5f, 0}, 0.3f, {1, 0, 0}, hits);
        n += Physics::BoxCastNonAlloc({-5, 0.5f, 0}, {0.3f, 0.3f, 0.3f}, {1, 0, 0}, hits);
        n += Physics::CheckSphere({0, 0.5f, 0}, 0.2f);
        return n;
    };
    Steps(5);
    // The first round may allocate. No step runs between the two rounds, so both must find the
    // same number of hits.
    int warm = queries();
    testing::CountedAllocations counted;
    int again = queries();
    EXPECT_EQ(counted.Count(), 0);
    EXPECT_EQ(again, warm);
    // Shows that the queries really found something, as empty results would allocate nothing
    // either.
    EXPECT_GT(again, 10);
}

TEST_F(QueriesTest, SweptShapesStopAtTheFirstFaceAndSkipWhatTheyStartIn) {
    BoxCollider& wall = Static("wall", {0, 0, 10});
    Static("start", {0, 0, 0}); // both casts begin inside it
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &wall);
    // The wall's face is at 9.5, and the sphere's centre stops its radius of 0.5 before that.
    EXPECT_NEAR(hit.distance, 9, 1e-3f);
    ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, {0.25f, 0.25f, 0.25f}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &wall);
    // Here the box's half size of 0.25 is taken off: 9.5 - 0.25.
    EXPECT_NEAR(hit.distance, 9.25f, 1e-3f);
    std::array<RaycastHit, 4> hits;
    // The box that the cast starts in takes no slot, so the wall is the only hit.
    EXPECT_EQ(Physics::BoxCastNonAlloc({0, 0, 0}, {0.25f, 0.25f, 0.25f}, {0, 0, 1}, hits), 1);
}

TEST_F(QueriesTest, PenetrationIsExactWithNoMargin) {
    BoxCollider& a = Static("a", {0, 0, 0});
    SphereCollider& b = Static<SphereCollider>("b", {0, 0, 0});
    struct Case {
        Vector3 offset;
        bool overlaps;
        Vector3 direction;
        float distance;
    } cases[] = {
        {{0.7f, 0, 0}, true, {-1, 0, 0}, 0.3f},
        {{0, -0.9f, 0}, true, {0, 1, 0}, 0.1f},
        {{1.01f, 0, 0}, false, {}, 0},
    };
    for (const Case& c : cases) {
        Vector3 direction;
        float distance = 0;
        bool overlaps = Physics::ComputePenetration(a, {0, 0, 0}, Quaternion::Identity(), b, c.offset,
                                                    Quaternion::Identity(), direction, distance);
        EXPECT_EQ(overlaps, c.overlaps);
        EXPECT_EQ(direction, c.direction);
        EXPECT_NEAR(distance, c.distance, 1e-4f);
    }
    // The box is taken to be at x = 1, so its face is at 1.5; the y of 0.2 lies within the box and
    // is kept.
    EXPECT_EQ(Physics::ClosestPoint({3, 0.2f, 0}, a, {1, 0, 0}, Quaternion::Identity()), Vector3(1.5f, 0.2f, 0));
}

TEST_F(QueriesTest, BoundsFollowScaleAndRotationWithNoMargin) {
    BoxCollider& box = Static("box", {1, 2, 3});
    box.SetSize({2, 1, 1});
    box.GetTransform().SetLocalScale({1, 2, 1});
    Bounds bounds = box.GetBounds();
    EXPECT_EQ(bounds.center, Vector3(1, 2, 3));
    // Size times scale is 2 by 2 by 1, and extents are half of that. The quarter turn about y
    // below swaps x and z.
    EXPECT_EQ(bounds.extents, Vector3(1, 1, 0.5f));
    box.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(box.GetBounds().extents, Vector3(0.5f, 1, 1));
}

TEST_F(QueriesTest, AColliderScaledToZeroTakesNoPart) {
    Ground();
    BoxCollider& box = Static("box", {0, 3, 0});
    box.GetTransform().SetLocalScale({0, 0, 0});
    EXPECT_FALSE(Physics::CheckSphere({0, 3, 0}, 0.1f));
    Rigidbody& body = Body("falling", {0, 3, 0});
    body.GetTransform().SetLocalScale({0, 0, 0});
    // The falling body has a collider with no volume in these steps; its position must still come
    // out as a finite number.
    Steps(10);
    EXPECT_TRUE(std::isfinite(body.GetTransform().Position().y));
    body.GetTransform().SetLocalScale({1, 1, 1});
    box.GetTransform().SetLocalScale({1, 1, 1});
    // A scale of zero takes the box out only for as long as it lasts; with its scale back it is
    // found again.
    EXPECT_TRUE(Physics::CheckSphere({0, 3, 0}, 0.1f));
}

} // namespace
} // namespace engine
