/*
 * Runs the 2D physics on a small scene in each test: colliders and bodies are created at given
 * places, and positions, velocities, query results or callbacks are compared with values worked
 * out by hand. The fixture's helpers make either a bare collider or one with a body. Callbacks
 * land in one shared list of strings, which is emptied before each test. The query tests ask
 * straight after placing their shapes, with no step in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/2d/collider_2d.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/physics/2d/rigidbody_2d.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

std::vector<std::string> heard2D;

/// Notes the 2D callbacks its object hears.
class Recorder2D : public Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override { Note("trigger enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("trigger exit", other); }
    void OnCollisionEnter2D(const Collision2D& collision) override {
        Note("collision enter", *collision.collider);
        // Kept by value because the test looks at it after the step that reported it.
        last = collision;
    }
    void OnCollisionExit2D(const Collision2D& collision) override { Note("collision exit", *collision.collider); }
    void Note(const char* what, Collider2D& other) {
        heard2D.push_back(Object().Name() + " " + what + " " + other.Object().Name());
    }
    Collision2D last;
};
REFLECT(Recorder2D, Component) {}

class Physics2DTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        heard2D.clear();
    }
    // The expected values below count each step as 0.02 s.
    void Steps(int count) { Step(count, 50); }

    template <class C = BoxCollider2D>
    C& Shape(std::string_view name, Vector2 at) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(Vector3(at));
        return object.AddComponent<C>();
    }

    template <class C = BoxCollider2D>
    Rigidbody2D& Body(std::string_view name, Vector2 at, float gravityScale = 1) {
        // The template keyword is needed because the type that Object() is called on depends on C.
        Rigidbody2D& body = Shape<C>(name, at).Object().template AddComponent<Rigidbody2D>();
        body.SetGravityScale(gravityScale);
        return body;
    }

    /// An L: the unit square at the origin and the ones right of it and above it.
    PolygonCollider2D& Ell(Vector2 at) {
        PolygonCollider2D& ell = Shape<PolygonCollider2D>("ell", at);
        ell.SetPoints({{-0.5f, -0.5f}, {1.5f, -0.5f}, {1.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.5f}, {-0.5f, 1.5f}});
        return ell;
    }
};

TEST_F(Physics2DTest, FallsByGravityAndTakesForces) {
    Rigidbody2D& body = Body<CircleCollider2D>("ball", {0, 50});
    Steps(50);
    // Box2D's step is semi-implicit Euler, as the 3D one.
    EXPECT_NEAR(body.Velocity().y, -9.81f, 1e-3f);
    // Velocity changes before position, so step k falls 9.81 * 0.02 * 0.02 * k, and the k add up
    // to 50 * 51 / 2 = 1275. That makes 5.003 in all, against 4.905 for a continuous fall.
    EXPECT_NEAR(body.GetTransform().Position().y, 50 - 9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
    Physics2D::SetGravity({0, 0});
    body.SetMass(2);
    body.SetVelocity({0, 0});
    // An impulse changes the velocity at once, by 4 / 2 = 2, whereas the force below waits for the
    // step and adds 4 / 2 * 0.02 = 0.04.
    body.AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(body.Velocity().x, 2, 1e-5f);
    body.AddForce({4, 0}, ForceMode2D::Force);
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, 2 + 4 / 2.0f * 0.02f, 1e-4f);
}

TEST_F(Physics2DTest, AKinematicBodyMovesWhereItIsToldAndStopsThere) {
    Rigidbody2D& lift = Body("lift", {0, 0}, 0);
    lift.SetBodyType(RigidbodyType2D::Kinematic);
    lift.MovePosition({0, 1});
    Steps(1);
    EXPECT_EQ(lift.Position(), Vector2(0, 1));
    // Further steps show that the move leaves no velocity behind.
    Steps(5);
    EXPECT_EQ(lift.GetTransform().Position(), Vector3(0, 1, 0));
    lift.AddForce({100, 0}, ForceMode2D::Impulse);
    EXPECT_EQ(lift.Velocity(), Vector2(0, 0));
    ExpectError("not finite");
    lift.SetVelocity({std::nanf(""), 0});
    EXPECT_TRUE(log.Contains("lift"));
}

TEST_F(Physics2DTest, TriggersAndCollisionsReachBothSides) {
    Shape("floor", {0, -0.5f}).SetSize({20, 1});
    // The zone spans y 1.5 to 2.5 and the floor's top is at 0. The unit box leaves the zone once
    // its centre is below 1 and lands with it at 0.5, so the exit comes before the landing.
    BoxCollider2D& zone = Shape("zone", {0, 2});
    zone.SetIsTrigger(true);
    Rigidbody2D& box = Body("box", {0, 3});
    // The casts give the list a single element type, which the loop needs. The floor gets no
    // recorder, so the landing adds one line to the list, not two.
    for (Component* c : {static_cast<Component*>(&zone), static_cast<Component*>(&box)})
        c->Object().AddComponent<Recorder2D>();
    ASSERT_TRUE(StepUntil([&] { return heard2D.size() >= 4; }, 200));
    std::vector<std::string> firstFour(heard2D.begin(), heard2D.begin() + 4);
    // Sorted because the order in which the two sides hear an event is not part of the check.
    std::sort(firstFour.begin(), firstFour.end());
    EXPECT_EQ(firstFour, (std::vector<std::string>{"box trigger enter zone", "box trigger exit zone",
                                                   "zone trigger enter box", "zone trigger exit box"}));
    ASSERT_TRUE(StepUntil([&] { return heard2D.size() >= 5; }, 200));
    EXPECT_EQ(heard2D.back(), "box collision enter floor");
    const Collision2D& c = box.GetComponent<Recorder2D>()->last;
    ASSERT_GT(c.ContactCount(), 0);
    EXPECT_EQ(c.contacts[0].normal, Vector2(0, 1));
    EXPECT_GT(c.relativeVelocity.y, 1) << "the floor's velocity minus the falling box's";
}

TEST_F(Physics2DTest, OverlapColliderKeepsWhatTheFilterAllows) {
    BoxCollider2D& probe = Shape("probe", {0, 0});
    BoxCollider2D& solid = Shape("solid", {0.8f, 0});
    BoxCollider2D& trigger = Shape("trigger", {-0.8f, 0});
    trigger.SetIsTrigger(true);
    BoxCollider2D& layered = Shape("layered", {0, 0.8f});
    layered.Object().SetLayer(5);
    Shape("far", {5, 0});
    std::array<Collider2D*, 8> found{};
    ContactFilter2D filter;
    // The default filter leaves the trigger out, so solid and layered remain; with NoFilter the
    // trigger counts too. Neither count has room for the probe itself.
    EXPECT_EQ(Physics2D::OverlapCollider(probe, filter, found), 2);
    EXPECT_EQ(Physics2D::OverlapCollider(probe, ContactFilter2D::NoFilter(), found), 3);
    filter.SetLayerMask(1 << 5);
    ASSERT_EQ(Physics2D::OverlapCollider(probe, filter, found), 1);
    EXPECT_EQ(found[0], &layered);
    // The right edge of solid is at 1.3, 0.1 from the circle's centre: a radius of 0.2 reaches it
    // and 0.05 does not.
    EXPECT_EQ(Physics2D::OverlapCircle({1.4f, 0}, 0.2f), &solid);
    EXPECT_EQ(Physics2D::OverlapCircle({1.4f, 0}, 0.05f), nullptr);
}

TEST_F(Physics2DTest, RaysGiveTheNearestFirstAndHitAColliderTheyStartIn) {
    BoxCollider2D& near = Shape("near", {3, 0});
    CircleCollider2D& far = Shape<CircleCollider2D>("far", {6, 0});
    // The direction's length of 10 does not scale the distance, which is 3 - 0.5 = 2.5 in world
    // units.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {10, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &near);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_EQ(hit.normal, Vector2(-1, 0));
    std::array<RaycastHit2D, 4> hits;
    ASSERT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, hits), 2);
    EXPECT_EQ(hits[1].collider, &far);
    EXPECT_NEAR(hits[1].distance, 5.5f, 1e-4f);
    RaycastHit2D inside = Physics2D::Raycast({3, 0}, {1, 0});
    EXPECT_EQ(inside.collider, &near);
    EXPECT_EQ(inside.distance, 0);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));
}

TEST_F(Physics2DTest, DistanceBetweenCollidersAlsoWhileTheyOverlap) {
    BoxCollider2D& a = Shape("a", {0, 0});
    CircleCollider2D& b = Shape<CircleCollider2D>("b", {2, 0});
    ColliderDistance2D apart = Physics2D::Distance(a, b);
    EXPECT_TRUE(apart.isValid);
    EXPECT_FALSE(apart.isOverlapped);
    EXPECT_NEAR(apart.distance, 1, 1e-4f);
    EXPECT_EQ(apart.pointA, Vector2(0.5f, 0));
    EXPECT_EQ(apart.pointB, Vector2(1.5f, 0));
    EXPECT_EQ(apart.normal, Vector2(-1, 0));
    // The circle's left edge is now at 0.3, inside the box's right edge at 0.5, so the distance is
    // 0.3 - 0.5 = -0.2, and the normal keeps the direction it had when they were apart.
    b.GetTransform().SetPosition({0.8f, 0, 0});
    ColliderDistance2D deep = Physics2D::Distance(a, b);
    EXPECT_TRUE(deep.isValid);
    EXPECT_TRUE(deep.isOverlapped);
    EXPECT_NEAR(deep.distance, -0.2f, 1e-3f);
    EXPECT_EQ(deep.normal, Vector2(-1, 0));
    EXPECT_NEAR(deep.pointA.x, 0.5f, 1e-3f);
    EXPECT_NEAR(deep.pointB.x, 0.3f, 1e-3f);
}

TEST_F(Physics2DTest, AConcavePolygonIsHollowInItsNotch) {
    PolygonCollider2D& ell = Ell({0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), &ell);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1}), &ell);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}), nullptr);
    // The hull's slanted edge, x + y = 2, passes 0.14 from this centre, less than the radius of
    // 0.3, so a query against the hull would report an overlap.
    CircleCollider2D& notch = Shape<CircleCollider2D>("notch", {1.1f, 1.1f});
    notch.SetRadius(0.3f);
    ColliderDistance2D d = Physics2D::Distance(ell, notch);
    EXPECT_FALSE(d.isOverlapped);
    // The hull would hold the ball; the L's arms are 0.6 from its centre.
    EXPECT_NEAR(d.distance, 0.3f, 1e-3f);
    Bounds bounds = ell.GetBounds();
    EXPECT_EQ(bounds.Min(), Vector3(-0.5f, -0.5f, 0));
    EXPECT_EQ(bounds.Max(), Vector3(1.5f, 1.5f, 0));
}

} // namespace
} // namespace engine
