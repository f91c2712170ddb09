/*
 * Ties colliders, rigidbodies and wheels to the shared simulation and unties them again. The
 * simulation's vectors own the native records, while components and Bullet objects hold raw
 * pointers to them, so removal clears those links before a record dies. A body that comes or goes
 * marks the colliders concerned as stale and queues them, and a later sync finds their body anew.
 */
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

#include "engine/physics/wheel_collider.h"
#include "engine/physics/world/simulation.h"
#include "engine/scene/scene_object.h"

namespace engine {

using namespace detail;

namespace {

/// Has every collider on the object and below it find its body again at the next sync.
void ResyncBelow(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        ColliderNative* n = collider ? PhysicsWorld::NativeOf(*collider) : nullptr;
        if (!n) continue;
        n->version = 0;
        n->bodyKnown = false;
        Queue(*n);
    }
    for (const auto& child : object.Children())
        ResyncBelow(*child);
}

} // namespace

BodyNative* PhysicsWorld::NativeOf(const Rigidbody& body) { return body.native; }
ColliderNative* PhysicsWorld::NativeOf(const Collider& collider) { return collider.native; }

// Allocates the record ahead of Add, along with a place in the colliders vector. The rooms counter
// holds the records made but not yet added: with 10 colliders, 2 rooms and a capacity of 12, a
// third room needs 13 places and reserves 24.
void PhysicsWorld::MakeRoom(Collider& collider) {
    Simulation& s = Sim();
    if (collider.room || collider.native) return;
    collider.room = new ColliderNative();
    ++s.rooms;
    size_t needed = s.colliders.size() + s.rooms;
    if (needed > s.colliders.capacity()) s.colliders.reserve(std::max(needed, 2 * s.colliders.capacity()));
}

void PhysicsWorld::DropRoom(Collider& collider) {
    if (!collider.room) return;
    delete std::exchange(collider.room, nullptr);
    Simulation& s = Sim();
    if (s.rooms > 0) --s.rooms;
}

void PhysicsWorld::Add(Collider& collider) {
    Simulation& s = Sim();
    if (collider.native) return;
    // Taking the record out of the room leaves null there, so a later DropRoom cannot delete it a
    // second time.
    std::unique_ptr<ColliderNative> n(std::exchange(collider.room, nullptr));
    if (n)
        --s.rooms;
    else
        n = std::make_unique<ColliderNative>();
    n->collider = &collider;
    n->transform = &collider.GetTransform();
    n->scale = collider.GetTransform().LossyScale();
    collider.native = n.get();
    s.colliders.push_back(std::move(n));
    collider.GetTransform().Track();
    SyncCollider(*collider.native);
}

void PhysicsWorld::Remove(Collider& collider) {
    Simulation& s = Sim();
    ColliderNative* n = collider.native;
    if (!n) return;
    RemoveOwn(*n);
    BodyNative* body = n->body;
    collider.native = nullptr;
    collider.GetTransform().Untrack();
    // The change queue holds raw pointers, so a queued record must leave it before it is freed.
    if (n->queued) std::erase(s.changed, n);
    DropPairsOf(collider);
    auto found = std::find_if(s.colliders.begin(), s.colliders.end(), [&](const auto& c) { return c.get() == n; });
    // Keeps the record alive until the function returns, past the rebuild of a body that may still
    // list it among its parts.
    std::unique_ptr<ColliderNative> owned = std::move(*found);
    s.colliders.erase(found);
    if (body) RebuildBody(*body);
}

void PhysicsWorld::Rebuild(Collider& collider) {
    if (!collider.native) return;
    collider.native->shapeDirty = true;
    SyncCollider(*collider.native);
    // The body is read again after the sync, which may have given the collider another one.
    if (collider.native->body && collider.native->body->shapeDirty) RebuildBody(*collider.native->body);
}

// A registered collider answers from its cached body, syncing first if its transform has moved on
// since; an unregistered one has no cache and is looked up directly.
Rigidbody* PhysicsWorld::AttachedBody(const Collider& collider) {
    if (collider.native) {
        if (collider.native->version != collider.GetTransform().WorldVersion()) Sync();
        return collider.native->body ? collider.native->body->rigidbody : nullptr;
    }
    BodyNative* body = FindBody(collider);
    return body ? body->rigidbody : nullptr;
}

void PhysicsWorld::AddWheel(WheelCollider& wheel) {
    std::vector<WheelCollider*>& wheels = Sim().wheels;
    if (std::find(wheels.begin(), wheels.end(), &wheel) == wheels.end()) wheels.push_back(&wheel);
}

void PhysicsWorld::RemoveWheel(WheelCollider& wheel) { std::erase(Sim().wheels, &wheel); }

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    Simulation& s = Sim();
    if (rigidbody.native) return;
    auto b = std::make_unique<BodyNative>();
    b->MakeRoom();
    b->rigidbody = &rigidbody;
    b->transform = &rigidbody.GetTransform();
    // Bullet does not own the shape it is given, so the empty one lives in the record beside the
    // body.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &b->emptyShape, btVector3(1, 1, 1));
    info.m_friction = 0.6f;
    b->body = MakeOwned<btRigidBody>(info);
    // The index tells OwnerBody and OwnerCollider which type the user pointer may be cast to.
    b->body->setUserIndex(BodyObject);
    b->body->setUserPointer(b.get());
    rigidbody.native = b.get();
    s.bodies.push_back(std::move(b));
    ResyncBelow(rigidbody.Object());
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    Simulation& s = Sim();
    BodyNative* b = rigidbody.native;
    if (!b) return;
    RemoveBodyFromWorld(*b);
    rigidbody.native = nullptr;
    // Goes through the simulation's list rather than the hierarchy, so that no collider keeps a
    // pointer to the record freed below.
    for (auto& n : s.colliders) {
        if (n->body != b) continue;
        n->body = nullptr;
        n->version = 0;
        n->bodyKnown = false;
        Queue(*n);
    }
    auto found = std::find_if(s.bodies.begin(), s.bodies.end(), [&](const auto& x) { return x.get() == b; });
    std::unique_ptr<BodyNative> owned = std::move(*found);
    s.bodies.erase(found);
    ResyncBelow(rigidbody.Object());
}

// Takes the body out and puts it back, so that its pairs form again under the new settings. Does
// nothing for a body that is not registered.
void PhysicsWorld::Refresh(Rigidbody& rigidbody) {
    BodyNative* b = PhysicsWorld::NativeOf(rigidbody);
    if (!b) return;
    RemoveBodyFromWorld(*b);
    ApplyBodySettings(*b);
    AddBodyToWorld(*b);
}

} // namespace engine
