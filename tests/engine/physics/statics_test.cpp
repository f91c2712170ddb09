/*
 * Checks that, among 400 static blocks, each keeps its own identity, material and presence in the
 * simulation. The fixture lays out a grid and steps it until it has settled; the tests then find
 * blocks by a ray from below or by dropping bodies on them. Changes to a block are checked twice:
 * by a query straight away, and after further steps by the fall of what rested on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/physic_material.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_fixture.h"

namespace engine {
namespace {

/// Keeps the collider of the last collision its object heard.
class ContactNamer : public Component {
public:
    // Each new contact overwrites the last one, and the reference is empty until the first.
    void OnCollisionEnter(const Collision& collision) override { touched = collision.collider; }
    Ref<Collider> touched;
};
REFLECT(ContactNamer, Component) {}

/// A level of many static blocks that have settled, as they do once a level has run for a few steps.
class StaticsTest : public testing::PhysicsTest {
protected:
    static constexpr int Side = 20;
    static constexpr float Pitch = 2;

    void SetUp() override {
        PhysicsTest::SetUp();
        // The order of these loops is what Block relies on: x outside and z inside put block (7,
        // 13) at index 7 · 20 + 13 = 153.
        for (int x = 0; x < Side; ++x)
            for (int z = 0; z < Side; ++z)
                blocks.push_back(&Static("block", At(x, z)));
        Steps(5);
    }

    static Vector3 At(int x, int z) { return {x * Pitch, 0, z * Pitch}; }
    BoxCollider& Block(int x, int z) { return *blocks.at(static_cast<size_t>(x) * Side + static_cast<size_t>(z)); }

    /// What a ray from below hits on its way up into a block's middle, so that what rests on the block is not seen.
    static Collider* FromUnder(Vector3 spot, int layerMask = Physics::DefaultRaycastLayers) {
        RaycastHit hit;
        // The ray starts 5 below the spot and is 5 long, so it ends in the block's middle. It
        // meets the underside at −0.5 and never reaches anything on top.
        if (!Physics::Raycast(spot - Vector3(0, 5, 0), {0, 1, 0}, hit, 5, layerMask)) return nullptr;
        return hit.collider.Get();
    }

    std::vector<BoxCollider*> blocks;
};

TEST_F(StaticsTest, ARayAndAContactNameTheRightOneAmongMany) {
    for (auto [x, z] : {std::pair{0, 0}, {7, 13}, {19, 19}})
        EXPECT_EQ(FromUnder(At(x, z)), &Block(x, z)) << x << " " << z;
    Rigidbody& ball = Body<SphereCollider>("ball", At(11, 4) + Vector3(0, 2, 0));
    ContactNamer& namer = ball.Object().AddComponent<ContactNamer>();
    ASSERT_TRUE(StepUntil([&] { return bool(namer.touched); }, 100));
    EXPECT_EQ(namer.touched, &Block(11, 4));
}

TEST_F(StaticsTest, EachStaticKeepsItsOwnMaterial) {
    PhysicMaterial& bouncy = PhysicMaterial::Create("bouncy");
    bouncy.bounciness = 1;
    // Maximum lets the block's bounciness of 1 decide, whatever the ball's own value is.
    bouncy.bounceCombine = MaterialCombine::Maximum;
    Block(5, 5).SetMaterial(&bouncy);
    Rigidbody& bouncing = Body<SphereCollider>("bouncing", At(5, 5) + Vector3(0, 3, 0));
    Rigidbody& resting = Body<SphereCollider>("resting", At(5, 6) + Vector3(0, 3, 0));
    float bouncingTop = 0, restingTop = 0;
    // Both balls fall from the same height and land together, so the heights are measured from the
    // moment of the bounce.
    ASSERT_TRUE(StepUntil([&] { return bouncing.Velocity().y > 0; }, 100));
    for (int i = 0; i < 30; ++i) {
        Steps(1);
        bouncingTop = std::max(bouncingTop, bouncing.GetTransform().Position().y);
        restingTop = std::max(restingTop, resting.GetTransform().Position().y);
    }
    EXPECT_GT(bouncingTop, 2.5f);
    // A ball at rest has its centre at 0.5 + 0.5 = 1; had the neighbour's material leaked to this
    // block, the ball would rise far above 1.05.
    EXPECT_LT(restingTop, 1.05f);
}

TEST_F(StaticsTest, AStaticMovedDisabledDestroyedOrRelayeredCountsAtOnceAndDropsWhatRestedOnIt) {
    constexpr int GhostLayer = 5;
    enum class Change { Move, Disable, Destroy, Relayer };
    for (Change change : {Change::Move, Change::Disable, Change::Destroy, Change::Relayer}) {
        SCOPED_TRACE(static_cast<int>(change));
        // Each change gets a column of its own, 3, 7, 11 or 15, so no case meets the gap left by
        // an earlier one and the neighbour at x + 1 is still untouched.
        int x = 3 + static_cast<int>(change) * 4, z = 9;
        BoxCollider& block = Block(x, z);
        Rigidbody& crate = Body("crate", At(x, z) + Vector3(0, 1, 0));
        crate.GetComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        // Long enough for the crate to fall asleep on its block.
        Steps(200);
        // The block's top is at 0.5 and half the crate's height is 0.25.
        ASSERT_NEAR(crate.GetTransform().Position().y, 0.75f, 0.02f);
        // The crate has to be asleep here, since a sleeping body would hang in the air if the
        // change below did not wake it.
        ASSERT_TRUE(crate.IsSleeping());
        switch (change) {
        case Change::Move: block.GetTransform().SetPosition(At(x, z) + Vector3(0, 0, 50)); break;
        case Change::Disable: block.SetEnabled(false); break;
        case Change::Destroy: DestroyImmediate(block); break;
        case Change::Relayer:
            // The new layer alone would not drop the crate; the pair of layers must also stop
            // colliding.
            Physics::IgnoreLayerCollision(0, GhostLayer);
            block.Object().SetLayer(GhostLayer);
            break;
        }
        // No step has run since the change, so the query has to take it in itself. The mask leaves
        // out the ghost layer, which matters only for the relayered block.
        EXPECT_EQ(FromUnder(At(x, z), ~(1 << GhostLayer)), nullptr);
        if (change == Change::Move) EXPECT_EQ(FromUnder(At(x, z) + Vector3(0, 0, 50)), &block);
        EXPECT_EQ(FromUnder(At(x + 1, z)), &Block(x + 1, z)) << "a neighbour stays";
        Steps(30);
        EXPECT_LT(crate.GetTransform().Position().y, -0.5f) << "the crate falls where the block was";
        // The layer setting outlasts the case, so it is put back for the cases and tests that
        // follow.
        Physics::IgnoreLayerCollision(0, GhostLayer, false);
        DestroyImmediate(crate.Object());
    }
}

} // namespace
} // namespace engine
