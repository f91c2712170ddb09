#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/physics/wheel_collider.h"
#include "engine/physics/world/simulation.h"

namespace engine::detail {

void ClampSpin(BodyNative& b) {
    btVector3 w = b.body->getAngularVelocity();
    float limit = b.rigidbody->MaxAngularVelocity();
    float length = w.length();
    if (length > limit && length > 0) b.body->setAngularVelocity(w * (limit / length));
}

void BeforeStep(BodyNative& b, float dt) {
    btRigidBody& body = *b.body;
    if (b.movePosition || b.moveRotation) {
        btTransform transformPose = body.getWorldTransform() * b.principal.inverse();
        if (b.movePosition) transformPose.setOrigin(*b.movePosition);
        if (b.moveRotation) transformPose.setRotation(*b.moveRotation);
        btTransform target = transformPose * b.principal;
        body.setWorldTransform(target);
        // A kinematic body keeps where it was, so that the step takes its move as a velocity and pushes.
        if (!b.rigidbody->IsKinematic()) body.setInterpolationWorldTransform(target);
        body.activate(true);
        b.movePosition.reset();
        b.moveRotation.reset();
    }
    b.previous = body.getWorldTransform();
    b.velocityBefore = body.getLinearVelocity();
    b.spinBefore = body.getAngularVelocity();
    if (b.rigidbody->IsKinematic() || !body.isActive()) return;
    float linear = 1.0f - Mathf::Clamp01(b.rigidbody->Drag() * dt);
    float angular = 1.0f - Mathf::Clamp01(b.rigidbody->AngularDrag() * dt);
    body.setLinearVelocity(body.getLinearVelocity() * linear);
    body.setAngularVelocity(body.getAngularVelocity() * angular);
    ClampSpin(b);
}

/// Writes the body's pose to its transform, and counts the colliders that rode along as up to date. Most bodies of a
/// level rest: one that stands where its transform was last made to agree with it is passed over.
void AfterStep(BodyNative& b) {
    const Rigidbody& rigidbody = *b.rigidbody;
    if (rigidbody.IsKinematic()) {
        if (!b.body->isActive()) return;
    } else if (rigidbody.GetCollisionDetectionMode() != CollisionDetectionMode::Discrete) {
        Sim().sweeping.push_back(&b);
    }
    ClampSpin(b);
    Transform& t = *b.transform;
    const btTransform& now = b.body->getWorldTransform();
    if (b.agreed && b.version == t.WorldVersion() && now == *b.agreed) return;
    b.agreed = now;
    btTransform pose = now * b.principal.inverse();
    Vector3 position = FromBt(pose.getOrigin());
    Quaternion rotation = FromBt(pose.getRotation());
    if ((position - t.Position()).SqrMagnitude() > 0 || Quaternion::Dot(rotation, t.Rotation()) < 1.0f) {
        t.SetPositionAndRotation(position, rotation);
        // Rounding on the way through the transform must not read as a write of the user's.
        b.version = t.WorldVersion();
        for (ColliderNative* part : b.parts)
            part->version = part->transform->WorldVersion();
        for (ColliderNative* member : b.shapeless)
            member->version = member->transform->WorldVersion();
        QueueFollowers(b);
    }
}

void Step() {
    Simulation& s = Sim();
    Sync();
    ++s.steps;
    float dt = static_cast<float>(Time::FixedDelta());
    for (WheelCollider* wheel : s.wheels)
        wheel->Simulate(dt);
    // The solver takes as many iterations as the most demanding body asks for.
    int iterations = s.settings.solverIterations;
    for (auto& b : s.bodies) {
        BeforeStep(*b, dt);
        iterations = std::max(iterations, b->rigidbody->SolverIterations());
    }
    s.world.getSolverInfo().m_numIterations = std::max(iterations, 1);
    s.world.stepSimulation(dt, 0, dt);
    // Bodies below a moved body are moved by the next sync, which sees their transforms' versions change.
    s.writingPoses = true;
    s.sweeping.clear();
    for (auto& b : s.bodies)
        AfterStep(*b);
    s.writingPoses = false;
    GatherContacts();
    QueueCallbacks();
}

} // namespace engine::detail
