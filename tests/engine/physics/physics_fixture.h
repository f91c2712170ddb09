#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine::testing {

/// A run with one physics step a frame and helpers that build bodies and colliders in a line.
class PhysicsTest : public EngineTest {
protected:
    static constexpr double StepsPerSecond = 50;
    static constexpr float Dt = 0.02f;

    /// Runs frames of exactly one physics step each.
    void Steps(int count) { Step(count, StepsPerSecond); }

    template <class C = BoxCollider>
    C& Static(std::string_view name, Vector3 position) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<C>();
    }

    template <class C = BoxCollider>
    Rigidbody& Body(std::string_view name, Vector3 position, bool gravity = true) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<C>();
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.SetUseGravity(gravity);
        return body;
    }

    BoxCollider& Ground(Vector3 size = {100, 1, 100}) {
        BoxCollider& ground = Static("ground", {0, -0.5f, 0});
        ground.SetSize(size);
        return ground;
    }
};

} // namespace engine::testing
