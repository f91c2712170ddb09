/*
 * Ties colliders and rigidbodies to their native records and carries the calls on a body over to
 * Box2D. The state owns each record through a unique_ptr, while components and fixtures hold plain
 * pointers to it, so Remove must clear those before the record is erased. Adding or removing a
 * body only marks the colliders below it dirty; the next Sync2D moves their fixtures to the right
 * host. Calls that depend on the current pose or mass run Sync2D first.
 */
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/2d/physics_world_2d.h"
#include "engine/physics/2d/world/simulation_2d.h"
#include "engine/scene/scene_object.h"

namespace engine {

using namespace detail;

namespace {

/// Has every 2D collider on the object and below it find its body again at the next sync.
void ResyncBelow(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (auto* collider = dynamic_cast<Collider2D*>(component.get());
            collider && PhysicsWorld2D::NativeOf(*collider))
            PhysicsWorld2D::NativeOf(*collider)->dirty = true;
    for (const auto& child : object.Children())
        ResyncBelow(*child);
}

} // namespace

Body2DNative* PhysicsWorld2D::NativeOf(const Rigidbody2D& body) { return body.native; }
Collider2DNative* PhysicsWorld2D::NativeOf(const Collider2D& collider) { return collider.native; }

void PhysicsWorld2D::Add(Collider2D& collider) {
    // Makes a second Add harmless; otherwise the collider would own two sets of fixtures.
    if (collider.native) return;
    State2D& s = Sim2D();
    auto n = std::make_unique<Collider2DNative>();
    n->collider = &collider;
    collider.native = n.get();
    // Moving the unique_ptr leaves the record at its address, so collider.native stays valid here
    // and when the vector grows.
    s.colliders.push_back(std::move(n));
    SyncCollider(*collider.native);
}

void PhysicsWorld2D::Remove(Collider2D& collider) {
    Collider2DNative* n = collider.native;
    if (!n) return;
    State2D& s = Sim2D();
    // The body loses area with this collider, so its mass has to be spread anew at the next sync.
    if (n->body) n->body->massDirty = true;
    DestroyFixtures(*n);
    collider.native = nullptr;
    std::erase_if(s.pairs, [&](const auto& entry) {
        return entry.second.a.Get() == &collider || entry.second.b.Get() == &collider;
    });
    // Comes last because this frees n, which the steps above still use.
    std::erase_if(s.colliders, [&](const auto& c) { return c.get() == n; });
}

void PhysicsWorld2D::Rebuild(Collider2D& collider) {
    if (!collider.native) return;
    // Pose, scale and body may all be unchanged when only the outline differs, so the flag is what
    // forces SyncCollider to rebuild.
    collider.native->dirty = true;
    SyncCollider(*collider.native);
}

Rigidbody2D* PhysicsWorld2D::AttachedBody(const Collider2D& collider) {
    if (collider.native) {
        // The stored body may be out of date after a rigidbody was added or removed above; the
        // sync looks it up again. An unregistered collider has no stored body and searches its
        // parents directly.
        Sync2D();
        return collider.native->body ? collider.native->body->rigidbody : nullptr;
    }
    Body2DNative* body = FindBody(collider);
    return body ? body->rigidbody : nullptr;
}

void PhysicsWorld2D::Add(Rigidbody2D& rigidbody) {
    if (rigidbody.native) return;
    State2D& s = Sim2D();
    auto b = std::make_unique<Body2DNative>();
    b->rigidbody = &rigidbody;
    b2BodyDef def;
    // Only a starting value; ApplyBodySettings sets the type that the component asks for.
    def.type = b2_dynamicBody;
    b2Transform pose = PlanePose(rigidbody.GetTransform());
    def.position = pose.p;
    def.angle = pose.q.GetAngle();
    b->body = s.world.CreateBody(&def);
    // Records the transform this pose came from, so the next Sync2D does not take the body for
    // moved and teleport it.
    b->version = rigidbody.GetTransform().WorldVersion();
    rigidbody.native = b.get();
    ApplyBodySettings(*b);
    s.bodies.push_back(std::move(b));
    // Needs rigidbody.native to be set, since FindBody passes over bodies without a record.
    ResyncBelow(rigidbody.Object());
}

void PhysicsWorld2D::Remove(Rigidbody2D& rigidbody) {
    Body2DNative* b = rigidbody.native;
    if (!b) return;
    State2D& s = Sim2D();
    // Destroying a Box2D body frees its fixtures too. The colliders must forget them and the body
    // first, or a later DestroyFixtures would free them again.
    for (auto& n : s.colliders)
        if (n->body == b) {
            n->fixtures.clear(); // they go with the body
            n->body = nullptr;
            n->dirty = true;
        }
    s.world.DestroyBody(b->body);
    rigidbody.native = nullptr;
    std::erase_if(s.bodies, [&](const auto& x) { return x.get() == b; });
    // The colliders then attach to the next registered body further up, or to a static body of
    // their own if there is none.
    ResyncBelow(rigidbody.Object());
}

void PhysicsWorld2D::Refresh(Rigidbody2D& rigidbody) {
    if (Body2DNative* b = rigidbody.native) ApplyBodySettings(*b);
}

Vector2 PhysicsWorld2D::Velocity(const Rigidbody2D& rigidbody) {
    return rigidbody.native ? FromB2(rigidbody.native->body->GetLinearVelocity()) : Vector2{};
}

void PhysicsWorld2D::SetVelocity(Rigidbody2D& rigidbody, Vector2 value) {
    if (Body2DNative* b = rigidbody.native) b->body->SetLinearVelocity(ToB2(value));
}

float PhysicsWorld2D::AngularVelocity(const Rigidbody2D& rigidbody) {
    // Box2D turns in radians: multiplying by Degrees converts on the way out and dividing converts
    // on the way in, so 180 degrees goes in as about 3.14.
    return rigidbody.native ? rigidbody.native->body->GetAngularVelocity() * Degrees : 0.0f;
}

void PhysicsWorld2D::SetAngularVelocity(Rigidbody2D& rigidbody, float degreesPerSecond) {
    if (Body2DNative* b = rigidbody.native) b->body->SetAngularVelocity(degreesPerSecond / Degrees);
}

Vector2 PhysicsWorld2D::Position(const Rigidbody2D& rigidbody) {
    if (!rigidbody.native) {
        Vector3 p = rigidbody.GetTransform().Position();
        return {p.x, p.y};
    }
    Sync2D();
    return FromB2(rigidbody.native->body->GetPosition());
}

float PhysicsWorld2D::Rotation(const Rigidbody2D& rigidbody) {
    if (!rigidbody.native) return rigidbody.GetTransform().EulerAngles().z;
    Sync2D();
    return rigidbody.native->body->GetAngle() * Degrees;
}

void PhysicsWorld2D::SetPose(Rigidbody2D& rigidbody, Vector2 position, float degrees) {
    if (Body2DNative* b = rigidbody.native) {
        // Takes up any pending transform change first. Left for later, it would teleport the body
        // away from the pose set here.
        Sync2D();
        b->body->SetTransform(ToB2(position), degrees / Degrees);
        b->body->SetAwake(true);
    }
}

void PhysicsWorld2D::MoveTo(Rigidbody2D& rigidbody, Vector2 position) {
    // Only notes the target. The body is not moved by this call, so Position() still gives the old
    // place right after it, and a second call replaces the first target.
    if (Body2DNative* b = rigidbody.native) b->movePosition = ToB2(position);
}

Vector2 PhysicsWorld2D::WorldCenterOfMass(const Rigidbody2D& rigidbody) {
    if (!rigidbody.native) return Position(rigidbody);
    Sync2D();
    return FromB2(rigidbody.native->body->GetWorldCenter());
}

void PhysicsWorld2D::ApplyForce(Rigidbody2D& rigidbody, Vector2 force, Vector2 point, bool atPoint, ForceMode2D mode) {
    Body2DNative* b = rigidbody.native;
    if (!b) return;
    // Brings mass and centre of mass up to date before they are used, for instance after a
    // collider was added.
    Sync2D();
    b2Vec2 at = atPoint ? ToB2(point) : b->body->GetWorldCenter();
    // An impulse changes velocity at once: 10 on a mass of 2 adds 5. A force is summed up until
    // the next step, where the same 10 accelerates the body by 5 units per second squared. The
    // last argument wakes a sleeping body, which would otherwise ignore both.
    if (mode == ForceMode2D::Impulse)
        b->body->ApplyLinearImpulse(ToB2(force), at, true);
    else
        b->body->ApplyForce(ToB2(force), at, true);
}

void PhysicsWorld2D::ApplyTorque(Rigidbody2D& rigidbody, float torque, ForceMode2D mode) {
    Body2DNative* b = rigidbody.native;
    if (!b) return;
    // Torque is in degrees, as rotations are.
    float radians = torque / Degrees;
    if (mode == ForceMode2D::Impulse)
        b->body->ApplyAngularImpulse(radians, true);
    else
        b->body->ApplyTorque(radians, true);
}

bool PhysicsWorld2D::IsAwake(const Rigidbody2D& rigidbody) {
    return rigidbody.native && rigidbody.native->body->IsAwake();
}

void PhysicsWorld2D::WakeUp(Rigidbody2D& rigidbody) {
    if (Body2DNative* b = rigidbody.native) b->body->SetAwake(true);
}

} // namespace engine
