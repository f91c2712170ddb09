#include <gtest/gtest.h>

#include "engine/physics/2d/collider_2d.h"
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
    using CustomRigidbody2D::ApplyHorizontalDrag;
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
    EXPECT_EQ(nearest, Vector2(0.5f, 0));
    EXPECT_EQ(normal, Vector2(0, -1));
    EXPECT_EQ(edge, 0);

    // beyond the corner by more than an edge's length: the corner itself
    ASSERT_TRUE(PolygonCollider2DExtensions::GetNearestEdgePoint(square, {-5, -5}, nearest, normal, edge));
    EXPECT_EQ(nearest, Vector2(0, 0));

    EXPECT_FALSE(PolygonCollider2DExtensions::GetNearestEdgePoint(square, {0.5f, -2}, nearest, normal, edge, 1));
    EXPECT_EQ(edge, -1);
    EXPECT_EQ(normal, Vector2::Zero());
}

TEST_F(Physics2DToolsTest, HorizontalDragStopsAtZeroAndAContactPushesABodyOutOfABox) {
    auto& body = Collider<engine::BoxCollider2D>({0, 0.4f, 0}).Object().AddComponent<Body2D>();
    body.velocity = {-1, -3};
    body.ApplyHorizontalDrag(100);
    EXPECT_EQ(body.velocity.x, 0);

    auto& floor = Collider<engine::BoxCollider2D>({0, -0.5f, 0});
    floor.SetSize({10, 1});
    ContactsResult2D result;
    EXPECT_TRUE(body.ApplyContacts(*body.GetComponent<engine::BoxCollider2D>(), nullptr, nullptr, &result));
    EXPECT_NEAR(body.GetTransform().Position().y, 0.5f, 1e-3f);
    EXPECT_EQ(result.colliders.size(), 1u);
    EXPECT_NEAR(result.backout.y, 0.1f, 1e-3f);
}

TEST_F(Physics2DToolsTest, AnImpulseOnA2DBodyIsAForceOverOneStep) {
    auto& collider = Collider<engine::CircleCollider2D>({0, 0, 0});
    auto& body = collider.Object().AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0);
    Rigidbody2DExtensions::AddForce(body, 0, 2, engine::ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(body.Velocity().y, 2 / body.Mass(), 1e-3f);
}

} // namespace
} // namespace octolane
