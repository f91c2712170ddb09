/*
 * Checks that the world matrices, rotation and version a transform reports stay right after
 * changes to it or to an ancestor. The test builds a chain of three transforms, reads their world
 * values so that kept copies exist, makes one change, and compares what the child then reports
 * with values worked out afresh from the local ones by the two recursive helpers. The changes act
 * on the same objects one after another, so each starts from the pose the last one left.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Transforms : public testing::EngineTest {};

/// The world pose made from the local values up the chain, with nothing kept.
Matrix4x4 FreshLocalToWorld(const Transform& t) {
    // The parent's matrix stands on the left, so a point goes through the local scale, rotation
    // and position first and through the ancestors' after that.
    Matrix4x4 local = Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    return t.Parent() ? FreshLocalToWorld(*t.Parent()) * local : local;
}

Quaternion FreshRotation(const Transform& t) {
    // Scale takes no part here, and normalising at each level keeps rounding from building up
    // along the chain.
    return t.Parent() ? (FreshRotation(*t.Parent()) * t.LocalRotation()).Normalized() : t.LocalRotation();
}

void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, const char* what) {
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(actual(row, column), expected(row, column), 1e-4f) << what << " at " << row << "," << column;
}

TEST_F(Transforms, KeptWorldValuesFollowEveryChangeOfTheTransformOrAnAncestor) {
    Transform& grandparent = SceneObject::Create("Grandparent").GetTransform();
    Transform& parent = SceneObject::Create("Parent", &grandparent).GetTransform();
    Transform& child = SceneObject::Create("Child", &parent).GetTransform();
    Transform& elsewhere = SceneObject::Create("Elsewhere").GetTransform();
    child.SetLocalPosition({1, 2, 3});
    child.SetLocalRotation(Quaternion::Euler(0, 30, 0));
    elsewhere.SetPositionAndRotation({-4, 0, 2}, Quaternion::Euler(0, 0, 45));

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The order matters: turning `elsewhere` reaches the child only because the entry before it
    // put the parent there, and the child leaves for the root last.
    const Change changes[] = {
        {"the grandparent moves", [&] { grandparent.SetLocalPosition({5, 0, -2}); }},
        {"the grandparent turns", [&] { grandparent.SetLocalRotation(Quaternion::Euler(10, 90, 0)); }},
        {"the parent grows", [&] { parent.SetLocalScale({2, 1, 0.5f}); }},
        {"the parent is placed in the world",
         [&] { parent.SetPositionAndRotation({0, 3, 0}, Quaternion::Euler(0, -45, 0)); }},
        {"the child turns in the world", [&] { child.SetRotation(Quaternion::Euler(20, 0, 0)); }},
        {"the child is placed in the world", [&] { child.SetPosition({7, 1, 1}); }},
        {"the parent goes under another", [&] { parent.SetParent(&elsewhere, false); }},
        {"the new grandparent turns", [&] { elsewhere.Rotate({0, 15, 0}); }},
        {"the child goes to the root, keeping its pose", [&] { child.SetParent(nullptr); }},
    };
    for (const Change& change : changes) {
        // Read everything first, so that each value is kept when the change comes.
        (void)child.Rotation();
        (void)child.WorldToLocalMatrix();
        (void)parent.WorldToLocalMatrix();
        // Taken after the reads and before the change, so that a rise can come from the change
        // alone.
        const uint64_t versionBefore = child.WorldVersion();

        change.apply();

        EXPECT_GT(child.WorldVersion(), versionBefore) << change.what;
        Matrix4x4 expected = FreshLocalToWorld(child);
        ExpectNear(child.LocalToWorldMatrix(), expected, change.what);
        ExpectNear(child.WorldToLocalMatrix(), expected.Inverse(), change.what);
        EXPECT_LT(Quaternion::Angle(child.Rotation(), FreshRotation(child)), 0.01f) << change.what;
        // The child's own position must map to its local origin, which ties `Position` to the
        // inverse transform.
        EXPECT_NEAR(Vector3::Distance(child.InverseTransformPoint(child.Position()), Vector3::Zero()), 0, 1e-4f)
            << change.what;
    }
}

} // namespace
} // namespace engine
