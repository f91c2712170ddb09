#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/world/simulation.h"
#include "engine/scene/scene_object.h"

namespace engine::detail {

void RemoveBodyFromWorld(BodyNative& b) {
    if (b.inWorld) Sim().world.removeRigidBody(b.body.get());
    b.inWorld = false;
}

void AddBodyToWorld(BodyNative& b) {
    if (!b.inWorld) Sim().world.addRigidBody(b.body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    b.inWorld = true;
}

namespace {
constexpr size_t MembersAhead = 4; ///< Members of each kind that a body has room for from its making.
} // namespace

void BodyNative::MakeRoom() {
    parts.reserve(MembersAhead);
    followers.reserve(MembersAhead);
    shapeless.reserve(MembersAhead);
}

void BodyNative::ClearMembers() {
    parts.clear();
    followers.clear();
    shapeless.clear();
    sole = nullptr;
}

/// Counts a collider among its body's parts, or among the followers that ride along with own objects.
void AddMember(BodyNative& b, ColliderNative& n) {
    if (n.own) {
        b.followers.push_back(&n);
    } else if (n.shape) {
        b.parts.push_back(&n);
        b.sole = b.parts.size() == 1 ? b.parts.front() : nullptr;
    } else {
        b.shapeless.push_back(&n);
    }
}

namespace {

void RemoveChildren(btCompoundShape& compound) {
    for (int child = compound.getNumChildShapes() - 1; child >= 0; --child)
        compound.removeChildShapeByIndex(child);
}

/// Makes the body's compound of its parts about their centre of mass, sharing the mass out by volume. The
/// compound and the lists it is made with are refilled in place, so that a body that changes often allocates
/// nothing once it has had its most parts.
void Gather(BodyNative& b, float mass) {
    Simulation& s = Sim();
    btCompoundShape& gathered = s.gathering;
    std::vector<btScalar>& masses = s.partMasses;
    RemoveChildren(gathered);
    masses.clear();
    float volume = 0;
    for (ColliderNative* part : b.parts) {
        gathered.addChildShape(part->relative, part->shape.get());
        masses.push_back(Volume(part->shapeOf, part->scale));
        volume += masses.back();
    }
    for (btScalar& m : masses)
        m = volume > 0 ? m / volume * mass : mass / static_cast<float>(masses.size());
    gathered.calculatePrincipalAxisTransform(masses.data(), b.principal, b.inertia);
    RemoveChildren(gathered);
    if (b.compound)
        RemoveChildren(*b.compound);
    else
        b.compound = MakeOwned<btCompoundShape>(true, static_cast<int>(b.parts.size()));
    btTransform inversePrincipal = b.principal.inverse();
    for (ColliderNative* part : b.parts)
        b.compound->addChildShape(inversePrincipal * part->relative, part->shape.get());
    // Adding only widens the box: the children taken away must not leave it wider.
    b.compound->recalculateLocalAabb();
    b.body->setCollisionShape(b.compound.get());
}

} // namespace

/// Rebuilds the shape and mass of a body from its gathered members, keeping its world pose.
void RebuildGatheredBody(BodyNative& b) {
    Simulation& s = Sim();
    RemoveBodyFromWorld(b);
    btTransform transformPose = PoseOf(*b.transform);
    btTransform inverseTransform = transformPose.inverse();
    for (size_t i = 0; i < b.parts.size(); ++i) {
        b.parts[i]->child = static_cast<int>(i);
        b.parts[i]->relative = inverseTransform * ShapePose(*b.parts[i]);
    }
    const float mass = 1.0f; // moments scale with the body's mass when it is applied
    if (b.parts.size() < 2) b.compound.reset();
    if (b.parts.empty()) {
        b.principal.setIdentity();
        b.inertia = btVector3(1, 1, 1);
        b.body->setCollisionShape(&b.emptyShape);
    } else if (b.parts.size() == 1) {
        ColliderNative& part = *b.parts[0];
        b.principal = part.relative;
        part.shape->calculateLocalInertia(mass, b.inertia);
        b.body->setCollisionShape(part.shape.get());
    } else {
        Gather(b, mass);
    }
    btTransform pose = transformPose * b.principal;
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.body->setCenterOfMassTransform(pose);
    b.agreed.reset();
    b.shapeDirty = false;
    b.partMoved = false;
    b.version = b.transform->WorldVersion();
    ApplyBodySettings(b);
    AddBodyToWorld(b);
    s.world.updateSingleAabb(b.body.get());
}

/// Gathers the body's parts and followers again, then rebuilds it.
void RebuildBody(BodyNative& b) {
    b.ClearMembers();
    for (auto& n : Sim().colliders)
        if (n->body == &b) AddMember(b, *n);
    RebuildGatheredBody(b);
}

void ApplyBodySettings(BodyNative& b) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    bool kinematic = rb.IsKinematic();
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    // Energy a unit of mass, ½v², becomes the speed below which the body may sleep.
    float sleepSpeed = std::sqrt(2 * rb.SleepThreshold());
    bool sleeps = sleepSpeed > 0;
    if (kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setMassProps(std::max(rb.Mass(), 1e-7f), b.inertia * std::max(rb.Mass(), 1e-7f));
        body.forceActivationState(sleeps ? ACTIVE_TAG : DISABLE_DEACTIVATION);
        body.activate(true);
    }
    body.updateInertiaTensor();
    bool gravity = rb.UseGravity() && !kinematic;
    body.setGravity(gravity ? ToBt(Sim().settings.gravity) : btVector3(0, 0, 0));
    body.setDamping(0, 0);
    body.setSleepingThresholds(sleepSpeed, sleepSpeed);
    AxisLock c = rb.AxisLocks();
    auto free = [&](AxisLock flag) { return HasLock(c, flag) ? 0.0f : 1.0f; };
    body.setLinearFactor({free(AxisLock::PositionX), free(AxisLock::PositionY), free(AxisLock::PositionZ)});
    body.setAngularFactor({free(AxisLock::RotationX), free(AxisLock::RotationY), free(AxisLock::RotationZ)});
    if (rb.GetCollisionDetectionMode() != CollisionDetectionMode::Discrete && !b.parts.empty()) {
        btVector3 lo, hi;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 size = hi - lo;
        float smallest = std::max(std::min({size.x(), size.y(), size.z()}), 1e-3f);
        body.setCcdMotionThreshold(smallest * 0.5f);
        body.setCcdSweptSphereRadius(smallest * 0.4f);
    } else {
        body.setCcdMotionThreshold(0);
    }
    for (ColliderNative* follower : b.followers)
        UpdateOwn(*follower);
}

} // namespace engine::detail
