/*
 * Reads and changes the motion, pose and sleep of the Bullet bodies behind rigidbodies. Calls that
 * take a rigidbody go through Fresh first, so they act on a body that matches its transform and
 * colliders; the counts read the simulation as it stands. Bullet keeps a body's pose at its centre
 * of mass, along its principal axes, and b->principal converts between that and the transform's
 * pose. Without a native body, reads fall back to the transform or a neutral value and changes do
 * nothing.
 */
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/physics/world/simulation.h"

namespace engine {

using namespace detail;

namespace {

/// The body with its shape, mass and pose up to date; a full sync only when something of it is pending.
BodyNative* Fresh(const Rigidbody& rigidbody) {
    BodyNative* b = PhysicsWorld::NativeOf(rigidbody);
    // A differing version means that the transform moved after the body was last placed. Syncing
    // before a write matters: otherwise the next sync would teleport the body to its transform and
    // undo a pose just set. Sync goes through all bodies, so even a getter can set off that work.
    if (b && (b->shapeDirty || b->partMoved || b->version != rigidbody.GetTransform().WorldVersion())) Sync();
    return b;
}

} // namespace

Vector3 PhysicsWorld::Velocity(const Rigidbody& rigidbody) {
    BodyNative* b = Fresh(rigidbody);
    return b ? FromBt(b->body->getLinearVelocity()) : Vector3{};
}

void PhysicsWorld::SetVelocity(Rigidbody& rigidbody, Vector3 value) {
    if (BodyNative* b = Fresh(rigidbody)) {
        b->body->setLinearVelocity(ToBt(value));
        // Setting a velocity does not wake a body in Bullet, and a sleeping one would not move.
        b->body->activate(true);
    }
}

Vector3 PhysicsWorld::AngularVelocity(const Rigidbody& rigidbody) {
    BodyNative* b = Fresh(rigidbody);
    return b ? FromBt(b->body->getAngularVelocity()) : Vector3{};
}

void PhysicsWorld::SetAngularVelocity(Rigidbody& rigidbody, Vector3 value) {
    if (BodyNative* b = Fresh(rigidbody)) {
        b->body->setAngularVelocity(ToBt(value));
        ClampSpin(*b);
        b->body->activate(true);
    }
}

Vector3 PhysicsWorld::Position(const Rigidbody& rigidbody) {
    BodyNative* b = Fresh(rigidbody);
    if (!b) return rigidbody.GetTransform().Position();
    // The body's pose is the transform's times principal, so the inverse takes that offset off
    // again. With a centre of mass one unit up and no rotation, a body at (5, 3, 0) gives (5, 2,
    // 0).
    return FromBt((b->body->getWorldTransform() * b->principal.inverse()).getOrigin());
}

Quaternion PhysicsWorld::Rotation(const Rigidbody& rigidbody) {
    BodyNative* b = Fresh(rigidbody);
    if (!b) return rigidbody.GetTransform().Rotation();
    return FromBt((b->body->getWorldTransform() * b->principal.inverse()).getRotation());
}

void PhysicsWorld::SetPose(Rigidbody& rigidbody, Vector3 position, Quaternion rotation) {
    BodyNative* b = Fresh(rigidbody);
    if (!b) return;
    btTransform pose = btTransform(ToBt(rotation.Normalized()), ToBt(position)) * b->principal;
    // The interpolation pose is set along with the world pose, so nothing is blended from the old
    // place, and the box is refreshed below for the broadphase to find the body at its new one.
    b->body->setWorldTransform(pose);
    b->body->setInterpolationWorldTransform(pose);
    b->body->activate(true);
    if (b->inWorld) Sim().world.updateSingleAabb(b->body.get());
}

// Only records the target: the body is neither moved nor woken here.
void PhysicsWorld::MoveTo(Rigidbody& rigidbody, Vector3 position, Quaternion rotation) {
    BodyNative* b = Fresh(rigidbody);
    if (!b) return;
    b->movePosition = ToBt(position);
    b->moveRotation = ToBt(rotation.Normalized());
}

Vector3 PhysicsWorld::WorldCenterOfMass(const Rigidbody& rigidbody) {
    BodyNative* b = Fresh(rigidbody);
    if (!b) return rigidbody.GetTransform().Position();
    return FromBt(b->body->getCenterOfMassPosition());
}

Vector3 PhysicsWorld::InertiaTensor(const Rigidbody& rigidbody) {
    BodyNative* b = Fresh(rigidbody);
    if (!b) return Vector3::One();
    // The stored moments are those of a body of mass 1, as RebuildGatheredBody works them out: a
    // moment of 0.4 at mass 5 gives 2.
    return FromBt(b->inertia) * rigidbody.Mass();
}

Quaternion PhysicsWorld::InertiaTensorRotation(const Rigidbody& rigidbody) {
    BodyNative* b = Fresh(rigidbody);
    if (!b) return Quaternion::Identity();
    // Relative to the transform, not to the world.
    return FromBt(b->principal.getRotation());
}

// Force and Acceleration gather in Bullet until the step; Impulse and VelocityChange alter the
// velocity at once. Kinematic bodies have no mass in Bullet and ignore all four.
void PhysicsWorld::ApplyForce(Rigidbody& rigidbody, Vector3 force, ForceMode mode) {
    BodyNative* b = Fresh(rigidbody);
    if (!b || rigidbody.IsKinematic()) return;
    btRigidBody& body = *b->body;
    btVector3 f = ToBt(force);
    // The same floor as in ApplyBodySettings, so that in Acceleration mode the mass cancels out:
    // an acceleration of 3 at mass 2 is a force of 6.
    float mass = std::max(rigidbody.Mass(), 1e-7f);
    switch (mode) {
    case ForceMode::Force: body.applyCentralForce(f); break;
    case ForceMode::Acceleration: body.applyCentralForce(f * mass); break;
    case ForceMode::Impulse: body.applyCentralImpulse(f); break;
    case ForceMode::VelocityChange:
        // Setting the velocity directly bypasses the axis locks, which Bullet applies by itself to
        // forces and impulses; the factor is 0 on a locked axis.
        body.setLinearVelocity(body.getLinearVelocity() + f * body.getLinearFactor());
        break;
    }
    body.activate(true);
}

void PhysicsWorld::ApplyTorque(Rigidbody& rigidbody, Vector3 torque, ForceMode mode) {
    BodyNative* b = Fresh(rigidbody);
    if (!b || rigidbody.IsKinematic()) return;
    btRigidBody& body = *b->body;
    btVector3 t = ToBt(torque);
    // The inertia in world axes, which turns an angular acceleration into a torque. A kinematic
    // body's inverse inertia is zero and cannot be inverted, so the exit above must come first.
    btMatrix3x3 inertia = body.getInvInertiaTensorWorld().inverse();
    switch (mode) {
    case ForceMode::Force: body.applyTorque(t); break;
    case ForceMode::Impulse: body.applyTorqueImpulse(t); break;
    case ForceMode::Acceleration: body.applyTorque(inertia * t); break;
    case ForceMode::VelocityChange:
        body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
        break;
    }
    body.activate(true);
}

void PhysicsWorld::ApplyForceAtPosition(Rigidbody& rigidbody, Vector3 force, Vector3 position, ForceMode mode) {
    BodyNative* b = Fresh(rigidbody);
    if (!b || rigidbody.IsKinematic()) return;
    // The arm runs from the centre of mass, not from the transform's origin. A force of (0, 10, 0)
    // applied 2 units along x pushes the body with all of its 10 and adds a torque of (0, 0, 20).
    Vector3 arm = position - FromBt(b->body->getCenterOfMassPosition());
    ApplyForce(rigidbody, force, mode);
    ApplyTorque(rigidbody, Vector3::Cross(arm, force), mode);
}

int PhysicsWorld::BodyCount() { return static_cast<int>(Sim().bodies.size()); }

int PhysicsWorld::SimulationObjectCount() { return Sim().world.getNumCollisionObjects() + Sim().enlisted; }

int PhysicsWorld::AwakeBodyCount() {
    const auto& bodies = Sim().bodies;
    return static_cast<int>(
        std::count_if(bodies.begin(), bodies.end(), [](const auto& b) { return b->body->isActive(); }));
}

int PhysicsWorld::TouchingPairCount() { return static_cast<int>(Sim().pairs.size()); }

bool PhysicsWorld::IsSleeping(const Rigidbody& rigidbody) {
    BodyNative* b = Fresh(rigidbody);
    // A body that has slowed down but is still waiting to sleep counts as awake, and so does a
    // missing one.
    return b && b->body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::SetSleeping(Rigidbody& rigidbody, bool sleeping) {
    BodyNative* b = Fresh(rigidbody);
    if (!b || rigidbody.IsKinematic()) return;
    if (sleeping) {
        // The velocities are cleared so that the body does not resume its old motion on waking.
        // Bullet leaves the state of a body marked DISABLE_DEACTIVATION as it is, so one with a
        // sleep threshold of zero is stopped but stays awake.
        b->body->setLinearVelocity(btVector3(0, 0, 0));
        b->body->setAngularVelocity(btVector3(0, 0, 0));
        b->body->setActivationState(ISLAND_SLEEPING);
    } else {
        b->body->activate(true);
    }
}

} // namespace engine
