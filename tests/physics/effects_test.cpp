/*
 * Checks three effects that act on bodies: an attractor pulling them toward mesh vertices, a
 * trigger zone pushing them, and a box that sticks to what it hits. The bodies float without
 * gravity, so a velocity comes from the effect under test or from the test itself. Some tests call
 * OnCollisionEnter() or ApplyUpdate() directly to look at a single reaction without a physics step
 * around it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/curve.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/scene/mesh_filter.h"
#include "physics/effects/attractor.h"
#include "physics/effects/force_field.h"
#include "physics/effects/stick_on_collision.h"
#include "physics_fixture.h"

namespace octolane {
namespace {

using engine::Quaternion;
using engine::Rigidbody;
using engine::Vector3;

class EffectsTest : public testing::PhysicsTest {
protected:
    Rigidbody& FreeBody(Vector3 position) {
        engine::SceneObject& object = engine::SceneObject::Create("Body");
        object.GetTransform().SetPosition(position);
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        return body;
    }

    /// An attractor on a mesh whose vertex k is at (k, 10, 0): a body right under its vertex is pulled straight up.
    Attractor& AttractorOver(int vertexCount) {
        std::vector<Vector3> vertices;
        vertices.reserve(static_cast<size_t>(vertexCount));
        for (int k = 0; k < vertexCount; ++k)
            vertices.push_back({static_cast<float>(k), 10, 0});
        engine::Mesh& mesh = engine::Mesh::Create("Targets");
        mesh.SetVertices(vertices);
        engine::SceneObject& object = engine::SceneObject::Create("Attractor");
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(&mesh);
        return object.AddComponent<Attractor>();
    }
};

TEST_F(EffectsTest, AnAttractorSpreadsItsBodiesEvenlyOverTheVertices) {
    Attractor& attractor = AttractorOver(10);
    std::vector<Rigidbody*> bodies;
    // Four bodies share ten vertices: body i takes vertex i * 10 / 4 rounded down, which gives 0,
    // 2, 5 and 7. Each body stands under its own vertex, so a wrong pairing would show as sideways
    // speed.
    for (float x : {0.0f, 2.0f, 5.0f, 7.0f}) {
        bodies.push_back(&FreeBody({x, 0, 0}));
        attractor.Add(*bodies.back());
    }
    Steps(1);
    for (Rigidbody* body : bodies) {
        EXPECT_NEAR(body->Velocity().x, 0, 1e-5f) << body->Position().x;
        // An acceleration of 2 over one step of 0.02 s gives 0.04.
        EXPECT_NEAR(body->Velocity().y, 2 * 0.02f, 1e-5f) << body->Position().x;
    }

    Attractor::MeshTarget target;
    EXPECT_EQ(target.GetVertexCount(), 0) << "no mesh to count";
    target.Initialize(attractor.GetComponent<engine::MeshFilter>());
    EXPECT_EQ(target.GetVertexCount(), 10);
}

TEST_F(EffectsTest, AnAttractorPullsOnlyNearBodiesInItsDistanceModes) {
    Attractor& attractor = AttractorOver(1);
    attractor.activationMode = Attractor::ActivationMode::Distance;
    Rigidbody& body = FreeBody({0, 3, 0}); // 3 from the attractor, 7 from the vertex
    attractor.Add(body);
    Steps(1);
    EXPECT_EQ(attractor.attractedList.size(), 0u);
    // 1.9 from the attractor is near enough, 3 was not. The vertex is still 8.1 away, which does
    // not matter while the attraction mode is left at its default.
    body.SetPosition({0, 1.9f, 0});
    Steps(1);
    ASSERT_EQ(attractor.attractedList.size(), 1u);
    EXPECT_GT(body.Velocity().y, 0);

    attractor.attractionMode = Attractor::AttractionMode::Distance;
    // Clears the speed gained above, so that a velocity after the next step would have to be a new
    // pull.
    body.SetVelocity(Vector3::Zero());
    body.SetPosition({0, 7.5f, 0}); // 2.5 from its vertex
    Steps(1);
    EXPECT_EQ(body.Velocity(), Vector3::Zero());
}

TEST_F(EffectsTest, AnAttractorWithoutVerticesOrWithDestroyedBodiesPullsWhatItCan) {
    Attractor& empty = AttractorOver(0);
    Rigidbody& loose = FreeBody({0, 0, 0});
    empty.Add(loose);
    Attractor& attractor = AttractorOver(2);
    Rigidbody& gone = FreeBody({0, 0, 0});
    Rigidbody& kept = FreeBody({1, 0, 0});
    attractor.Add(gone);
    attractor.Add(kept);
    // The destroyed body keeps its place in the spread. If the list closed up, the other would
    // become body 0 and be pulled sideways to the vertex at x = 0.
    DestroyImmediate(gone.Object());
    Steps(1);
    EXPECT_EQ(loose.Velocity(), Vector3::Zero());
    EXPECT_NEAR(kept.Velocity().x, 0, 1e-5f); // still the second vertex, right above it
    EXPECT_GT(kept.Velocity().y, 0);
}

class ForceFieldTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        engine::BoxCollider& box = Box("Zone", {0, 0, 0}, {2, 2, 2});
        box.SetIsTrigger(true);
        // Stretched to twice its length, the zone reaches from z = -2 to 2, so the body at z = -10
        // starts outside. The scale also doubles the push.
        box.GetTransform().SetLocalScale({1, 1, 2});
        zone = &box.Object().AddComponent<ForceFieldTrigger>();
        zone->impulseOnEnter = 5;
        zone->decayCurve.AddKey(0, 1);

        body = &FreeBody({0, 0, -10});
        body->Object().AddComponent<engine::SphereCollider>().SetRadius(0.1f);
        effector = &body->Object().AddComponent<ForceFieldEffector>();
        effector->rigidbody = body;
    }

    ForceFieldTrigger* zone = nullptr;
    Rigidbody* body = nullptr;
    ForceFieldEffector* effector = nullptr;
};

TEST_F(ForceFieldTest, EnteringGivesTheScaledImpulseAndLeavingEndsASingleKeyPushAtOnce) {
    body->SetPosition({0, 0, 0});
    Steps(1);
    EXPECT_EQ(effector->forceZoneEnteredInto, zone);
    // The impulse of 5 times the z scale of 2. The lasting force is the curve's 1 times 2, so the
    // one update by hand below adds 2 and makes 12.
    EXPECT_NEAR(body->Velocity().z, 10, 1e-4f);
    EXPECT_EQ(effector->forceZoneForce, Vector3(0, 0, 2));
    effector->ApplyUpdate();
    EXPECT_NEAR(body->Velocity().z, 12, 1e-4f);

    body->SetVelocity(Vector3::Zero());
    // Well outside the zone. A curve with one key has no length to fade over, so the push ends
    // with the exit.
    body->SetPosition({0, 0, 20});
    Steps(2);
    EXPECT_FALSE(effector->forceZoneEnteredInto);
    EXPECT_EQ(effector->forceZoneForce, Vector3::Zero());
}

TEST_F(ForceFieldTest, AZoneDestroyedWhileInsideLetsThePushFadeAndEnd) {
    zone->decayCurve = engine::Curve();
    zone->decayCurve.AddKey(0, 1);
    // The fade lasts 0.1 s, which is 5 steps, so the 10 steps below are enough. The zone is gone
    // by then, and the push has to run out without it.
    zone->decayCurve.AddKey(0.1f, 0);
    body->SetPosition({0, 0, 0});
    Steps(1);
    DestroyImmediate(zone->Object());
    Steps(10);
    EXPECT_EQ(effector->forceZoneForce, Vector3::Zero());
}

class StickOnCollisionTest : public EffectsTest {
protected:
    /// A unit box, turned about y, that the sticky body meets.
    engine::BoxCollider& Block(float yaw) {
        engine::BoxCollider& block = Box("Block", {0, 0, 0}, {1, 1, 1});
        block.GetTransform().SetRotation(Quaternion::Euler({0, yaw, 0}));
        return block;
    }

    StickOnCollision& Sticky(Vector3 position, float yaw, Vector3 scale = {1, 1, 1}) {
        engine::SceneObject& object = engine::SceneObject::Create("Sticky");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotation(Quaternion::Euler({0, yaw, 0}));
        object.GetTransform().SetLocalScale(scale);
        object.AddComponent<engine::BoxCollider>();
        object.AddComponent<Rigidbody>().SetUseGravity(false);
        return object.AddComponent<StickOnCollision>();
    }

    // Fills in just the collider; the other fields keep their defaults.
    static engine::Collision Hit(engine::Collider& other) {
        engine::Collision collision;
        collision.collider = &other;
        return collision;
    }
};

TEST_F(StickOnCollisionTest, ItSquaresUpToTheRightAngleNearestItsTurn) {
    engine::BoxCollider& block = Block(30);
    StickOnCollision& sticky = Sticky({3, 0, 0}, 80);
    // The turn relative to the block is 80 - 30 = 50 degrees. The nearest right angle is 90, which
    // is 40 away against 50 for 0, so it ends at 30 + 90 = 120.
    sticky.OnCollisionEnter(Hit(block));
    Quaternion expected = Quaternion::Euler({0, 120, 0});
    EXPECT_NEAR(Quaternion::Angle(sticky.GetTransform().Rotation(), expected), 0, 0.01f);
    EXPECT_TRUE(sticky.GetComponent<Rigidbody>()->IsKinematic());
}

TEST_F(StickOnCollisionTest, ItLandsOnTheFaceOfTheBlockEvenWhenTurned) {
    struct Case {
        float yaw;
        Vector3 scale;
        Vector3 expected;
    } cases[] = {
        {0, {1, 1, 1}, {1, 0, 0}},
        {90, {2, 1, 1}, {1, 0, 0}},     // its length, along its own x, now lies along the face
        {90, {1, 1, 2}, {1.5f, 0, 0}},  // its length, along its own z, now points out of the face
        {-90, {1, 1, 2}, {1.5f, 0, 0}}, // the same length, turned the other way round
    };
    for (const Case& c : cases) {
        engine::BoxCollider& block = Block(0);
        StickOnCollision& sticky = Sticky({3, 0.2f, 0.3f}, c.yaw, c.scale);
        // It ends at half the block plus half its own extent along x: 0.5 + 0.5 = 1, or 0.5 + 1 =
        // 1.5 when its length of 2 points that way. The offsets of 0.2 and 0.3 are dropped.
        sticky.positionAlignment = PositionAlignment::CenterOnSide;
        sticky.OnCollisionEnter(Hit(block));
        EXPECT_EQ(sticky.GetTransform().Position(), c.expected) << c.yaw;
        DestroyImmediate(block.Object());
        DestroyImmediate(sticky.Object());
    }
}

TEST_F(StickOnCollisionTest, ItSticksOnceWhereItWasAndAHitBeforeItsFirstFrameKeepsItThere) {
    engine::BoxCollider& block = Block(0);
    // The two half heights add up to 1, so at 0.95 the boxes overlap by 0.05. Neither that overlap
    // nor the 0.1 it would fall in a step may move it.
    StickOnCollision& sticky = Sticky({0, 0.95f, 0}, 0); // already touching the block
    sticky.GetComponent<Rigidbody>()->SetVelocity({0, -5, 0});
    Steps(1); // it meets the block in the first physics step, before its first frame
    ASSERT_TRUE(sticky.hasAlreadyStickTo);
    EXPECT_EQ(sticky.GetTransform().Position(), Vector3(0, 0.95f, 0));
    EXPECT_EQ(sticky.GetComponent<Rigidbody>()->Velocity(), Vector3::Zero());

    sticky.GetTransform().SetRotation(Quaternion::Euler({0, 10, 0}));
    // If it stuck again, this hit would square the turn of 10 degrees back to 0.
    sticky.OnCollisionEnter(Hit(block));
    EXPECT_NEAR(sticky.GetTransform().EulerAngles().y, 10, 1e-3f);
}

} // namespace
} // namespace octolane
