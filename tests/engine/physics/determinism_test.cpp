/*
 * Runs the same seeded heap of 30 boxes and balls twice and compares where each body ends. Each
 * heap gets a fresh run, so nothing carries over from the one before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/run.h"
#include "engine/math/random.h"
#include "engine/physics/physics_fixture.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class DeterminismTest : public testing::PhysicsTest {
protected:
    /// Drops a heap of boxes and balls in a run of its own and gives where each one came to be.
    std::vector<Vector3> Heap() {
        World::Teardown();
        Run::Begin();
        // Has to come before the first Random::Range, as places and turns are drawn from this
        // sequence.
        Random::InitState(7);
        Ground();
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 30; ++i) {
            // Heights go from 1 to 24.2 in steps of 0.8, so the bodies land one after another and
            // pile up.
            Vector3 at{Random::Range(-1.0f, 1.0f), 1.0f + i * 0.8f, Random::Range(-1.0f, 1.0f)};
            bodies.push_back(i % 2 ? &Body("box", at) : &Body<SphereCollider>("ball", at));
            bodies.back()->GetTransform().SetRotation(Quaternion::Euler(0, Random::Range(0.0f, 90.0f), 20));
        }
        Steps(150);
        std::vector<Vector3> poses;
        poses.reserve(bodies.size());
        for (Rigidbody* body : bodies)
            poses.push_back(body->GetTransform().Position());
        return poses;
    }
};

TEST_F(DeterminismTest, TheSameSeedGivesTheSamePosesTwice) {
    std::vector<Vector3> first = Heap();
    std::vector<Vector3> second = Heap();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Compared exactly, with no tolerance.
        EXPECT_EQ(first[i].x, second[i].x) << i;
        EXPECT_EQ(first[i].y, second[i].y) << i;
        EXPECT_EQ(first[i].z, second[i].z) << i;
    }
}

} // namespace
} // namespace engine
