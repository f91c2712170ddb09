/*
 * Checks how a group of downward rays merges its hits into one grounded state, one normal and one
 * list of colliders. Each test calls Probe, which casts the group and records its changes of state
 * in notes, so a test can tell a change from a repeated result.
 */
#include "physics/probes/physic_ground_caster.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "physics_fixture.h"

namespace octolane {
namespace {

using engine::Vector3;

class GroundCasters : public testing::PhysicsTest {
protected:
    /// A ray a unit long pointing down from the point.
    static engine::Ref<PhysicRaycast> RayAt(Vector3 position) {
        engine::SceneObject& object = engine::SceneObject::Create("Ray");
        object.GetTransform().SetPosition(position);
        return engine::Ref<PhysicRaycast>(object.AddComponent<PhysicRaycast>());
    }

    void Probe() {
        group.Raycast(
            nullptr, nullptr, [this] { notes.emplace_back("lost"); }, [this] { notes.emplace_back("landed"); });
    }

    PhysicGroundCasterGroup group;
    std::vector<const char*> notes;
};

TEST_F(GroundCasters, AGroupStandsWhereAnyRayTouchesAndAveragesEveryNormal) {
    // The slab's top is at y = 0 and its edge at x = 1, so the first ray hits after 0.5 of its
    // unit length and the second, at x = 10, meets nothing. The mean normal is ((0, 1, 0) + zero)
    // / 2.
    engine::BoxCollider& slab = Box("slab", {0, -0.5f, 0}, {2, 1, 2});
    group.casters.resize(2);
    group.casters[0].raycast = RayAt({0, 0.5f, 0});
    group.casters[1].raycast = RayAt({10, 0.5f, 0}); // beyond the slab's edge
    Steps(1);

    Probe();
    EXPECT_TRUE(group.IsGrounded());
    EXPECT_EQ(group.Normal(), Vector3(0, 0.5f, 0)) << "the ray in the air counts as zero";
    EXPECT_EQ(group.GetCollider(), &slab);
    EXPECT_EQ(group.Colliders(), std::vector<engine::Collider*>{&slab});
    Probe();
    EXPECT_EQ(notes, std::vector<const char*>{"landed"}) << "one moment for the group, not one a probe";

    // The top drops to y = -4.5, out of reach of a ray that ends at y = -0.5. No step runs in
    // between, so the probe has to see the moved transform at once.
    slab.GetTransform().SetPosition({0, -5, 0});
    Probe();
    EXPECT_FALSE(group.IsGrounded());
    EXPECT_EQ(group.Normal(), Vector3::Zero());
    EXPECT_TRUE(group.Colliders().empty());
    EXPECT_EQ(notes, (std::vector<const char*>{"landed", "lost"}));
}

TEST_F(GroundCasters, AGroupWithoutRaysIsAsItIsToldToBe) {
    Probe();
    EXPECT_TRUE(group.IsGrounded());
    EXPECT_EQ(group.GetCollider(), nullptr);
    // The flag is read on each probe, so changing it counts as leaving the ground and gives the
    // "lost" note.
    group.isGroundedIfNoCasters = false;
    Probe();
    EXPECT_FALSE(group.IsGrounded());
    EXPECT_EQ(notes, (std::vector<const char*>{"landed", "lost"}));
}

} // namespace
} // namespace octolane
