/*
 * Drives bodies at high speed along a road of separate static blocks, to check that the seams do
 * not throw them up and that small triggers are not skipped. Each test builds the road, places a
 * body on the first block and hands it to HighestHop, which steps it to the last block. The hop
 * tests use the height returned, while the pickup test needs only the drive and counts trigger
 * entries.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/physics/physics_fixture.h"

namespace engine {
namespace {

/// Counts the trigger entries its object hears.
class PickupCounter : public Component {
public:
    void OnTriggerEnter(Collider&) override { ++entered; }
    int entered = 0;
};
REFLECT(PickupCounter, Component) {}

class RoadTest : public testing::PhysicsTest {
protected:
    static constexpr int Blocks = 50;
    static constexpr float BlockLength = 10;
    static constexpr float Speed = 35;

    void BuildRoad() {
        for (int i = 0; i < Blocks; ++i) {
            // Blocks are centred at z = 0, 10, … 490 and meet end to end with their tops at y = 0;
            // the first begins at −5, so a start at −3 is on the road.
            BoxCollider& block = Static("block", {0, -0.5f, i * BlockLength});
            block.SetSize({6, 1, BlockLength});
        }
    }

    /// Drives the body down the road at the speed and gives the highest its bottom rose above the road.
    float HighestHop(Rigidbody& body, float restHeight) {
        float highest = 0;
        float end = (Blocks - 1) * BlockLength;
        // About 493 units at 35 · 0.02 = 0.7 a step take some 705 steps; the cap of 1000 ends the
        // loop if the body gets stuck.
        for (int i = 0; i < 1000 && body.GetTransform().Position().z < end; ++i) {
            Vector3 v = body.Velocity();
            // The vertical speed is kept, so that a kick from a seam shows as a hop.
            body.SetVelocity({0, v.y, Speed});
            Steps(1);
            // The first steps are left out, while the body settles.
            if (i > 10) highest = std::max(highest, body.GetTransform().Position().y - restHeight);
        }
        // A body that stopped early would show no hop either, so arrival is checked as well.
        EXPECT_GE(body.GetTransform().Position().z, end);
        return highest;
    }
};

TEST_F(RoadTest, ABallCrossesFiftySeamsWithoutAHop) {
    BuildRoad();
    Rigidbody& ball = Body<SphereCollider>("ball", {0, 0.5f, -3});
    EXPECT_LT(HighestHop(ball, 0.5f), 0.02f);
}

TEST_F(RoadTest, ABoxCrossesFiftySeamsWithoutAHop) {
    BuildRoad();
    Rigidbody& car = Body("car", {0, 0.25f, -3});
    car.GetComponent<BoxCollider>()->SetSize({1, 0.5f, 2});
    car.SetAxisLocks(AxisLock::Rotation);
    EXPECT_LT(HighestHop(car, 0.25f), 0.02f);
}

TEST_F(RoadTest, ACoinSizedPickupIsNeverMissedAtSpeed) {
    BuildRoad();
    const int coins = 40;
    for (int i = 0; i < coins; ++i) {
        // The spacing is 16 steps of 0.7 plus 0.1, so successive coins are met at different points
        // within a step.
        SphereCollider& coin = Static<SphereCollider>("coin", {0, 0.15f, 5.0f + i * 11.3f});
        coin.SetRadius(0.1f);
        coin.SetIsTrigger(true);
    }
    // A small car: the span in which it overlaps a coin, 0.5, is shorter than a step's 0.7.
    Rigidbody& car = Body<SphereCollider>("car", {0, 0.15f, -3});
    car.GetComponent<SphereCollider>()->SetRadius(0.15f);
    car.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    PickupCounter& counter = car.Object().AddComponent<PickupCounter>();
    HighestHop(car, 0.15f);
    // Equality also rules out a coin that is entered twice.
    EXPECT_EQ(counter.entered, coins);
}

} // namespace
} // namespace engine
