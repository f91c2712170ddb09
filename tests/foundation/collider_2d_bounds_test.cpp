/*
 * Checks point tests and world bounds computed from 2D colliders, for a single object and for a
 * hierarchy. Each test builds its own objects and compares against edges worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/physics/2d/collider_2d.h"
#include "engine/scene/scene_object.h"
#include "foundation/scene/collider_2d_bounds.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::BoxCollider2D;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

class Collider2DBounds : public engine::testing::EngineTest {};

TEST_F(Collider2DBounds, PointsOnTheMinimumEdgesAreUnderAndOnTheMaximumEdgesAreNot) {
    SceneObject& button = SceneObject::Create("Button");
    button.AddComponent<BoxCollider2D>().SetSize({2, 2});
    // A size of 2 around the origin spans -1 to 1 on both axes. The lower edge belongs to the box
    // and the upper does not, so boxes that share an edge never both claim a point on it.
    EXPECT_TRUE(GameObjectExtensions::IsUnderPoint(button, {-1, -1}));
    EXPECT_FALSE(GameObjectExtensions::IsUnderPoint(button, {1, 0}));
    EXPECT_FALSE(GameObjectExtensions::IsUnderPoint(button, {0, 1}));
    SceneObject& disc = SceneObject::Create("Disc");
    disc.AddComponent<engine::CircleCollider2D>().SetRadius(1);
    EXPECT_TRUE(GameObjectExtensions::IsUnderPoint(disc, {0.5f, 0.5f}));
    SceneObject& bare = SceneObject::Create("Bare");
    EXPECT_FALSE(GameObjectExtensions::IsUnderPoint(bare, {}));
    // A missing collider gives false and a log entry, not an exception.
    EXPECT_TRUE(log.Contains("IsUnderPoint : No collider on object Bare."));
}

TEST_F(Collider2DBounds, ATurnedBoxGivesTheBoxAroundItsCornersWithAPositiveSize) {
    SceneObject& plank = SceneObject::Create("Plank");
    plank.GetTransform().SetRotation(engine::Quaternion::Euler(0, 0, 90));
    // The quarter turn makes the 4 by 2 box 2 wide and 4 high; the mirrored axis must not make a
    // size negative.
    plank.GetTransform().SetLocalScale({-1, 1, 1});
    plank.AddComponent<BoxCollider2D>().SetSize({4, 2});
    engine::Bounds bounds = GameObjectExtensions::GetWorldBounds(*plank.GetComponent<BoxCollider2D>());
    EXPECT_EQ(bounds.Size(), Vector3(2, 4, 0));
    EXPECT_EQ(bounds.center, Vector3());
}

TEST_F(Collider2DBounds, HierarchiesMergeTheirCollidersWithoutTheOrigin) {
    // Root sits at the origin without a collider. Were its position merged in, the minimum x would
    // be 0 instead of 10 - 0.5 = 9.5.
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& a = SceneObject::Create("A", &root.GetTransform());
    a.GetTransform().SetPosition({10, 0, 0});
    a.AddComponent<BoxCollider2D>();
    SceneObject& b = SceneObject::Create("B", &root.GetTransform());
    b.GetTransform().SetPosition({12, 0, 0});
    b.AddComponent<BoxCollider2D>();
    engine::Bounds bounds = TransformExtensions::GetCollider2DBounds(root.GetTransform());
    EXPECT_EQ(bounds.Min(), Vector3(9.5f, -0.5f, 0));
    EXPECT_EQ(bounds.Max(), Vector3(12.5f, 0.5f, 0));
    // B covers x from 11.5 to 12.5, A only 9.5 to 10.5.
    EXPECT_EQ(GameObjectExtensions::GetChildUnderPoint(root, {12.2f, 0}), &b);
}

} // namespace
} // namespace octolane
