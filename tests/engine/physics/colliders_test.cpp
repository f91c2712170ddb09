/*
 * Rolls, drops, slides and drives bodies over meshes and a flat ground to check colliders by what
 * they do in the world. Ray casts check a mesh's triangles, while the moving cases run the
 * simulation for a number of steps and accept a range instead of one exact value. The material
 * cases share one starting place, so each destroys its body before the next begins.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/physics/physic_material.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_fixture.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/resources/mesh.h"

namespace engine {
namespace {

class CollidersTest : public testing::PhysicsTest {
protected:
    /// A road of two flush triangle strips, 10 long each, along z, with its top at y = 0.
    MeshCollider& MeshRoad(int pieces) {
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        for (int i = 0; i <= pieces; ++i) {
            vertices.push_back({-3, 0, i * 10.0f});
            vertices.push_back({3, 0, i * 10.0f});
        }
        for (int i = 0; i < pieces; ++i) {
            // Vertices 2i and 2i + 1 are the left and right edge at z = 10i, and piece i owns
            // triangles 2i and 2i + 1. Both are wound to face up: for corners p, q, r the product
            // (q - p) x (r - p) points along +y.
            int a = 2 * i;
            triangles.insert(triangles.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
        }
        MeshCollider& mesh = Static<MeshCollider>("road", {0, 0, 0});
        mesh.SetMesh(vertices, triangles);
        return mesh;
    }
};

TEST_F(CollidersTest, AMeshIsHitOnItsTrianglesAndBoundsItsVertices) {
    MeshCollider& road = MeshRoad(3);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 15}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, &road);
    EXPECT_NEAR(hit.distance, 5, 1e-4f);
    // z = 15 lies in piece 1, whose triangles are 2 and 3.
    EXPECT_GE(hit.triangleIndex, 2);
    EXPECT_LE(hit.triangleIndex, 3);
    Bounds bounds = road.GetBounds();
    EXPECT_EQ(bounds.Min(), Vector3(-3, 0, 0));
    EXPECT_EQ(bounds.Max(), Vector3(3, 0, 30));
}

TEST_F(CollidersTest, AMeshColliderTakesADrawnMeshsTriangles) {
    Mesh& quad = Mesh::Create("quad");
    std::vector<Vector3> corners{{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    quad.SetVertices(corners);
    std::vector<int> indices{0, 1, 2, 0, 2, 3};
    quad.SetTriangles(indices);
    MeshCollider& floor = Static<MeshCollider>("floor", {0, 0, 0});
    floor.SetSharedMesh(&quad);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.5f, 1, 0.5f}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, &floor);
    EXPECT_FALSE(Physics::Raycast({1.5f, 1, 0.5f}, {0, -1, 0}, hit));
}

TEST_F(CollidersTest, ABallRollsOverTheInnerEdgesOfAMeshWithoutAHop) {
    MeshRoad(20);
    Rigidbody& ball = Body<SphereCollider>("ball", {0, 0.5f, 1});
    float highest = 0;
    // The road is 200 long, so the loop stops 10 short of its end; the limit of 300 steps ends it
    // if the ball gets stuck.
    for (int i = 0; i < 300 && ball.GetTransform().Position().z < 190; ++i) {
        // Only the sideways and forward speeds are forced. The vertical one is passed through, or
        // a hop would be wiped out before it shows.
        ball.SetVelocity({0, ball.Velocity().y, 35});
        Steps(1);
        // The first steps are left out so that the ball's settling does not count as a hop.
        if (i > 10) highest = std::max(highest, ball.GetTransform().Position().y - 0.5f);
    }
    EXPECT_GT(ball.GetTransform().Position().z, 190);
    EXPECT_LT(highest, 0.02f);
}

TEST_F(CollidersTest, MaterialsCombineBouncinessAndFriction) {
    Ground();
    struct Case {
        float bounciness;
        MaterialCombine combine;
        float lowest, highest; ///< Bounds of the height the ball's bottom rises to after its first impact.
    } cases[] = {
        {0.0f, MaterialCombine::Average, 0.0f, 0.05f},
        {1.0f, MaterialCombine::Average, 0.4f, 0.9f},  // (1 + 0) / 2 keeps half the speed, a quarter the height
        {1.0f, MaterialCombine::Minimum, 0.0f, 0.05f}, // the ground's 0 wins
        {1.0f, MaterialCombine::Maximum, 2.5f, 3.1f},
    };
    for (const Case& c : cases) {
        // The ball's bottom falls from 3, and the rebound height goes with the square of the
        // combined bounciness: 0.5 gives about 0.75 and 1 gives about 3.
        Rigidbody& ball = Body<SphereCollider>("ball", {0, 3.5f, 0});
        PhysicMaterial& material = PhysicMaterial::Create("bouncy");
        material.bounciness = c.bounciness;
        material.bounceCombine = c.combine;
        ball.GetComponent<SphereCollider>()->SetMaterial(&material);
        // Waiting for upward motion starts the measurement after the impact; otherwise the height
        // of the fall itself would be taken as the highest.
        ASSERT_TRUE(StepUntil([&] { return ball.Velocity().y > 0; }, 200));
        float highest = 0;
        for (int i = 0; i < 100; ++i) {
            Steps(1);
            highest = std::max(highest, ball.GetTransform().Position().y - 0.5f);
        }
        EXPECT_GE(highest, c.lowest) << c.bounciness << " " << static_cast<int>(c.combine);
        EXPECT_LE(highest, c.highest) << c.bounciness << " " << static_cast<int>(c.combine);
        DestroyImmediate(ball.Object());
    }
    struct Slide {
        float friction;
        bool stops;
    } slides[] = {{0.0f, false}, {0.6f, true}};
    for (const Slide& slide : slides) {
        Rigidbody& box = Body("box", {0, 0.5f, 0});
        PhysicMaterial& material = PhysicMaterial::Create("slippery");
        material.friction = slide.friction;
        // Minimum keeps the ground's own friction from slowing the box whose friction is 0.
        material.frictionCombine = MaterialCombine::Minimum;
        box.GetComponent<BoxCollider>()->SetMaterial(&material);
        box.SetVelocity({5, 0, 0});
        Steps(100);
        EXPECT_EQ(box.Velocity().x < 0.1f, slide.stops) << slide.friction;
        DestroyImmediate(box.Object());
    }
}

TEST_F(CollidersTest, AWheeledBodyRestsOnItsSpringsDrivesAndBrakes) {
    Ground();
    SceneObject& car = SceneObject::Create("car");
    car.GetTransform().SetPosition({0, 1, 0});
    car.AddComponent<BoxCollider>().SetSize({2, 0.5f, 4});
    Rigidbody& body = car.AddComponent<Rigidbody>();
    body.SetMass(1000);
    std::vector<WheelCollider*> wheels;
    // The front pair comes first, then the rear pair, so wheels[2] and wheels[3] below are the
    // rear ones.
    for (Vector3 at :
         {Vector3(-1, -0.2f, 1.5f), Vector3(1, -0.2f, 1.5f), Vector3(-1, -0.2f, -1.5f), Vector3(1, -0.2f, -1.5f)}) {
        SceneObject& wheel = SceneObject::Create("wheel", &car.GetTransform());
        wheel.GetTransform().SetLocalPosition(at);
        WheelCollider& collider = wheel.AddComponent<WheelCollider>();
        collider.SetRadius(0.4f);
        wheels.push_back(&collider);
    }
    Steps(150);
    for (WheelCollider* wheel : wheels) {
        WheelGroundHit hit;
        ASSERT_TRUE(wheel->GetGroundHit(hit));
        EXPECT_EQ(hit.collider->Object().Name(), "ground");
        // Each wheel bears about a quarter of the weight, 2452.5.
        EXPECT_NEAR(hit.force, 1000 * 9.81f / 4, 400);
    }
    EXPECT_NEAR(body.Velocity().Magnitude(), 0, 0.05f);
    float restHeight = car.GetTransform().Position().y;
    // Half the box's height is 0.25, so a car lying on its box would have its centre at only about
    // 0.25.
    EXPECT_GT(restHeight, 0.5f) << "the springs, not the box, hold the car";
    for (WheelCollider* wheel : {wheels[2], wheels[3]})
        wheel->SetMotorTorque(400);
    Steps(100);
    // The projection keeps its sign, so a car rolling backwards would fail the check.
    float speed = Vector3::Dot(body.Velocity(), car.GetTransform().Forward());
    EXPECT_GT(speed, 2);
    EXPECT_GT(wheels[3]->Rpm(), 0);
    // The motor torque is taken off as the brakes go on, so that the rear wheels do not drive
    // against them.
    for (WheelCollider* wheel : wheels) {
        wheel->SetMotorTorque(0);
        wheel->SetBrakeTorque(3000);
    }
    Steps(150);
    EXPECT_LT(body.Velocity().Magnitude(), 0.2f);
    Vector3 position;
    Quaternion rotation;
    wheels[0]->GetWorldPose(position, rotation);
    EXPECT_NEAR(position.y, 0.4f, 0.05f) << "the wheel's centre stands its radius above the ground";
}

} // namespace
} // namespace engine
