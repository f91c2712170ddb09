#pragma once

#include <vector>

#include "app/scheduling/updateable_behaviour.h"
#include "engine/physics/physic_material.h"
#include "engine/render/scene/camera.h"
#include "engine/render/window/window.h"
#include "physics/probes/physic_raycast.h"
#include "physics/vehicles/groundable_controller.h"
#include "physics_fixture.h"

namespace octolane::testing {

/// The smoothing of a car's pivot, which its owner runs; here only its runs are counted.
class PivotSmoothing : public UpdateableBehaviour {
public:
    int updates = 0;

protected:
    void OnUpdate() override { ++updates; }
};

/// Cars as their rigs build them: a slippery box body that does not tip over, with one ground ray under its middle,
/// on a wide floor seen by a camera.
class CarTest : public PhysicsTest {
protected:
    static constexpr float RayLength = 0.6f; ///< From the body's centre: reaches 0.35 below its bottom.

    void SetUp() override {
        PhysicsTest::SetUp();
        engine::Window::SetSize(1000, 500);
        camera = &engine::SceneObject::Create("Camera").AddComponent<engine::Camera>();
        floor = &Ground({400, 1, 400});
    }

    /// A car body at the position; the controller T gets its body, collider, frame and ground ray.
    template <class T>
    T& Car(engine::Vector3 position) {
        engine::SceneObject& object = engine::SceneObject::Create("Car");
        object.GetTransform().SetPosition(position);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize({1, 0.5f, 2});
        engine::PhysicMaterial& slippery = engine::PhysicMaterial::Create("Slippery");
        slippery.friction = 0;
        slippery.frictionCombine = engine::MaterialCombine::Minimum;
        box.SetMaterial(&slippery);
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.SetAxisLocks(engine::AxisLock::Rotation);

        engine::SceneObject& ray = engine::SceneObject::Create("Ground Ray", &object.GetTransform());
        ray.GetTransform().SetLocalPosition({0, 0, 0});
        PhysicRaycast& raycast = ray.AddComponent<PhysicRaycast>();
        raycast.direction = {0, -RayLength, 0};

        T& car = object.AddComponent<T>();
        car.rigidbody = &body;
        car.collider = &box;
        car.orientedBody = &object.GetTransform();
        car.groundCasters.casters.push_back(PhysicGroundCaster{});
        car.groundCasters.casters.back().raycast = &raycast;
        car.LoseGround.Add(this, &CarTest::Lost);
        car.LandOnGround.Add(this, &CarTest::Landed);
        return car;
    }

    void Lost() { ++losses; }
    void Landed() { ++landings; }

    engine::Camera* camera = nullptr;
    engine::BoxCollider* floor = nullptr; ///< Its top at y = 0.
    int losses = 0;
    int landings = 0;
};

} // namespace octolane::testing
