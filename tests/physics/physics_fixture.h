#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace octolane::testing {

/// A run with one physics step a frame, and colliders and bodies made in a line.
class PhysicsTest : public engine::testing::EngineTest {
protected:
    static constexpr double StepsPerSecond = 50;

    void Steps(int count) { Step(count, StepsPerSecond); }

    template <class C = engine::BoxCollider>
    C& Static(std::string_view name, engine::Vector3 position) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<C>();
    }

    engine::BoxCollider& Box(std::string_view name, engine::Vector3 position, engine::Vector3 size) {
        engine::BoxCollider& box = Static(name, position);
        box.SetSize(size);
        return box;
    }

    engine::SphereCollider& Sphere(std::string_view name, engine::Vector3 position, float radius) {
        engine::SphereCollider& sphere = Static<engine::SphereCollider>(name, position);
        sphere.SetRadius(radius);
        return sphere;
    }

    /// A flat floor whose top is at y = 0.
    engine::BoxCollider& Ground(engine::Vector3 size = {100, 1, 100}) { return Box("ground", {0, -0.5f, 0}, size); }
};

} // namespace octolane::testing
