/*
 * Exercises the 2D helpers: nearest edge point of a polygon, the movement toolbox of a custom
 * body, random points in colliders, circle overlaps and impulses. The fixture makes each collider
 * on an object of its own, and a body is added to that object where a test needs one. The movement
 * methods are called directly and act on the public velocity field, which the tests set afresh
 * between calls, so most checks need no simulated step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/2d/collider_2d.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/physics/2d/rigidbody_2d.h"
#include "physics/bodies/custom_rigidbody_2d.h"
#include "physics/queries/collider_2d_extensions.h"
#include "physics/queries/physics_2d_util.h"
#include "physics_fixture.h"

namespace octolane {
namespace {

using engine::Vector2;
using engine::Vector3;

/// Exposes the toolbox to the test, as a subclass would use it.
class Body2D : public CustomRigidbody2D {
public:
    using CustomRigidbody2D::ApplyContacts;
    using CustomRigidbody2D::ApplyGravity;
    using CustomRigidbody2D::ApplyHorizontalDrag;
    using CustomRigidbody2D::ApplyVelocity;
    using CustomRigidbody2D::OnBackout;

    // Counts the calls, so that a test can tell a real move from an ApplyVelocity that had nothing
    // to do.
    void OnMoving() override { ++moves; }
    int moves = 0;
};

REFLECT(Body2D, CustomRigidbody2D) {}

class Physics2DToolsTest : public testing::PhysicsTest {
protected:
    template <class C>
    C& Collider(Vector3 position) {
        engine::SceneObject& object = engine::SceneObject::Create("2D");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<C>();
    }

    /// A unit square with a corner at the origin.
    engine::PolygonCollider2D& Square() {
        auto& square = Collider<engine::PolygonCollider2D>({0, 0, 0});
        square.SetPoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        return square;
    }
};

TEST_F(Physics2DToolsTest, TheNearestEdgePointOfAPolygonIsFoundPastItsCornersAndOnlyWithinTheRadius) {
    engine::PolygonCollider2D& square = Square();
    Vector2 nearest, normal;
    int edge = 0;
    ASSERT_TRUE(PolygonCollider2DExtensions::GetNearestEdgePoint(square, {0.5f, -2}, nearest, normal, edge));
    // The point lies below the middle of the bottom edge, from (0, 0) to (1, 0), which is edge 0;
    // the normal points out of the square.
    EXPECT_EQ(nearest, Vector2(0.5f, 0));
    EXPECT_EQ(normal, Vector2(0, -1));
    EXPECT_EQ(edge, 0);

    // beyond the corner by more than an edge's length: the corner itself
    ASSERT_TRUE(PolygonCollider2DExtensions::GetNearestEdgePoint(square, {-5, -5}, nearest, normal, edge));
    EXPECT_EQ(nearest, Vector2(0, 0));

    // The edge is 2 away and the radius is 1, so the search fails; it then resets the outputs, and
    // the edge of an earlier call does not linger.
    EXPECT_FALSE(PolygonCollider2DExtensions::GetNearestEdgePoint(square, {0.5f, -2}, nearest, normal, edge, 1));
    EXPECT_EQ(edge, -1);
    EXPECT_EQ(normal, Vector2::Zero());
}

TEST_F(Physics2DToolsTest, HorizontalDragStopsAtZeroAndAContactPushesABodyOutOfABox) {
    auto& body = Collider<engine::BoxCollider2D>({0, 0.4f, 0}).Object().AddComponent<Body2D>();
    body.velocity = {-1, -3};
    // A drag far above the speed of 1 must stop the body, not turn it round.
    body.ApplyHorizontalDrag(100);
    EXPECT_EQ(body.velocity.x, 0);

    // The floor's top is at y = 0 and the body's unit box, centred at 0.4, reaches down to -0.1.
    // The contact therefore lifts the body by 0.1, to 0.5, and moves its transform directly.
    auto& floor = Collider<engine::BoxCollider2D>({0, -0.5f, 0});
    floor.SetSize({10, 1});
    ContactsResult2D result;
    EXPECT_TRUE(body.ApplyContacts(*body.GetComponent<engine::BoxCollider2D>(), nullptr, nullptr, &result));
    EXPECT_NEAR(body.GetTransform().Position().y, 0.5f, 1e-3f);
    EXPECT_EQ(result.colliders.size(), 1u);
    EXPECT_NEAR(result.backout.y, 0.1f, 1e-3f);
}

TEST_F(Physics2DToolsTest, GravityAndVelocityActOverOneFixedStepAndAPushStopsWhatItOpposes) {
    auto& body = Collider<engine::BoxCollider2D>({0, 0, 0}).Object().AddComponent<Body2D>();
    const float step = static_cast<float>(engine::Time::FixedDelta());
    body.gravityFactor = 2;
    body.ApplyGravity();
    EXPECT_EQ(body.velocity, engine::Physics2D::Gravity() * (2 * step));

    // Replaces the speed gravity has just added, so that the distance moved is simply velocity
    // times one step.
    body.velocity = {3, -1};
    body.ApplyVelocity();
    EXPECT_EQ(body.GetTransform().Position(), Vector3(3 * step, -step, 0));
    EXPECT_EQ(body.moves, 1);
    body.velocity = {};
    body.ApplyVelocity();
    EXPECT_EQ(body.moves, 1) << "a body at rest does not move";

    body.velocity = {-1, -3};
    // A push stops the speed on an axis only where the two have opposite signs: +0.5 against -1
    // clears x, -0.2 along with -3 leaves y, and +0.2 against -3 clears it.
    body.OnBackout({0.5f, 0});
    EXPECT_EQ(body.velocity, Vector2(0, -3)) << "only the axis pushed against stops";
    body.OnBackout({0, -0.2f});
    EXPECT_EQ(body.velocity, Vector2(0, -3)) << "a push the same way leaves the speed";
    body.OnBackout({0, 0.2f});
    EXPECT_EQ(body.velocity, Vector2(0, 0));
}

TEST_F(Physics2DToolsTest, RandomPositionsLieInsideTheColliderInTheSpaceAsked) {
    engine::SceneObject& parent = engine::SceneObject::Create("Parent");
    parent.GetTransform().SetPosition({100, 0, 0});
    auto& box = Collider<engine::BoxCollider2D>({10, 0, 0});
    // Reparenting keeps the world position of 10. With the offset of 1 the box is centred at x =
    // 11 in the world and at 11 - 100 = -89 in the parent's space, reaching 1 to each side in x
    // and 2 in y.
    box.GetTransform().SetParent(&parent.GetTransform());
    box.SetSize({2, 4});
    box.SetOffset({1, 0});
    auto& circle = Collider<engine::CircleCollider2D>({0, 5, 0});
    circle.SetRadius(3);
    // The points are random, so the bounds are checked on many draws; they hold for every point
    // inside the shape.
    for (int i = 0; i < 30; ++i) {
        Vector3 world = CollidersExtensions::GetRandomPosition(box, PositionSpace::World);
        EXPECT_LE(std::abs(world.x - 11), 1);
        EXPECT_LE(std::abs(world.y), 2);
        Vector3 local = CollidersExtensions::GetRandomPosition(box, PositionSpace::Local);
        EXPECT_LE(std::abs(local.x - (11 - 100)), 1) << "around the local position";
        EXPECT_LE(Vector3::Distance(CollidersExtensions::GetRandomPosition(circle, PositionSpace::World), {0, 5, 0}),
                  3 + 1e-4f);
    }
}

TEST_F(Physics2DToolsTest, ACircleFindsTheCollidersItTouchesThatPassTheFilter) {
    auto& near = Collider<engine::CircleCollider2D>({1, 0, 0});
    Collider<engine::CircleCollider2D>({-1, 0, 0});
    Collider<engine::CircleCollider2D>({10, 0, 0});
    std::vector<engine::Collider2D*> touched = Physics2DUtil::OverlapCircleAll({0, 0}, 1);
    // Only the number is checked here, so the order in which colliders are returned does not
    // matter.
    EXPECT_EQ(touched.size(), 2u);
    auto onlyNear = [&](engine::Collider2D& collider) { return &collider == &near; };
    touched = Physics2DUtil::OverlapCircleAll({0, 0}, 1, onlyNear);
    EXPECT_EQ(touched, std::vector<engine::Collider2D*>{&near});
    EXPECT_TRUE(Physics2DUtil::OverlapCircleAll({5, 5}, 1).empty());
}

TEST_F(Physics2DToolsTest, AnImpulseOnA2DBodyIsAForceOverOneStep) {
    auto& collider = Collider<engine::CircleCollider2D>({0, 0, 0});
    auto& body = collider.Object().AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0);
    // The speed shows only after the step has run. A force of 2 / 0.02 = 100 acting for one step
    // of 0.02 s carries the same momentum as the impulse of 2.
    Rigidbody2DExtensions::AddForce(body, 0, 2, engine::ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(body.Velocity().y, 2 / body.Mass(), 1e-3f);
}

} // namespace
} // namespace octolane
