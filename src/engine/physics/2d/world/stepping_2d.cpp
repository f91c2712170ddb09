/*
 * Runs one fixed step of the 2D world and turns the contacts it finds into enter and exit
 * callbacks. Step2D applies requested moves and drag, steps the library, writes poses back to
 * transforms, then compares the pairs touching now with those remembered in the shared state.
 * Changes go into a queue that Deliver2D empties afterwards, so component callbacks run outside
 * the step. Deliver between two steps, because a step that simulates restarts the queue at zero.
 */
#include <box2d/box2d.h>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/physics/2d/world/simulation_2d.h"
#include "engine/physics/callback_delivery.h"
#include "engine/scene/scene_object.h"

namespace engine::detail {

namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

void BeforeStep(Body2DNative& b, float dt) {
    b2Body& body = *b.body;
    if (b.movePosition) {
        if (body.GetType() == b2_kinematicBody) {
            // Velocity that covers the whole distance in this one step: 0.5 units away with dt
            // 0.02 gives 25 units per second. The flag makes AfterStep take it away again, or the
            // body would keep drifting.
            body.SetLinearVelocity(1.0f / dt * (*b.movePosition - body.GetPosition()));
            b.kinematicMove = true;
        } else {
            // Other body types are placed at the target at once and keep their angle.
            body.SetTransform(*b.movePosition, body.GetAngle());
        }
        b.movePosition.reset();
    }
    // Taken after the move and before drag and the solver, so collisions report the speed of
    // approach, not what is left after the impact.
    b.velocityBefore = body.GetLinearVelocity();
    if (body.GetType() != b2_dynamicBody) return;
    // Drag 2 with dt 0.02 keeps 0.96 of the velocity. The clamp stops a large drag at zero instead
    // of reversing the motion.
    float linear = 1.0f - Mathf::Clamp01(b.rigidbody->Drag() * dt);
    float angular = 1.0f - Mathf::Clamp01(b.rigidbody->AngularDrag() * dt);
    body.SetLinearVelocity(linear * body.GetLinearVelocity());
    body.SetAngularVelocity(angular * body.GetAngularVelocity());
}

void AfterStep(Body2DNative& b) {
    b2Body& body = *b.body;
    b.moved = false;
    if (b.kinematicMove) body.SetLinearVelocity(b2Vec2(0, 0));
    b.kinematicMove = false;
    // Static and sleeping bodies leave their transforms unwritten, and moved stays false for them.
    if (body.GetType() == b2_staticBody || !body.IsAwake()) return;
    Transform& t = b.rigidbody->GetTransform();
    Vector3 p = t.Position();
    Vector3 euler = t.EulerAngles();
    b2Vec2 at = body.GetPosition();
    // The plane supplies only x, y and the turn about z; depth and the other two angles are kept
    // from the transform.
    t.SetPositionAndRotation({at.x, at.y, p.z}, Quaternion::Euler(euler.x, euler.y, body.GetAngle() * Degrees));
    // Read after the write, so the stored version already includes the simulation's own change.
    b.version = t.WorldVersion();
    b.moved = true;
}

// Orders the two keys so that a pair has one entry whichever way the library reports it: keys 7
// and 3 are stored as {3, 7} with swapped set, and the pair's a is then the second argument.
PairState2D& PairFor(Collider2DNative& a, Collider2DNative& b, bool& swapped) {
    uint64_t ka = KeyOf(*a.collider), kb = KeyOf(*b.collider);
    swapped = kb < ka;
    auto [found, added] = Sim2D().pairs.try_emplace(swapped ? Key2D{kb, ka} : Key2D{ka, kb});
    if (added) {
        found->second.a = swapped ? *b.collider : *a.collider;
        found->second.b = swapped ? *a.collider : *b.collider;
    }
    return found->second;
}

Vector2 VelocityBefore(const Collider2DNative& n) { return n.body ? FromB2(n.body->velocityBefore) : Vector2{}; }

void Describe(Collision2D& collision, Collider2DNative& self, Collider2DNative& other, const b2WorldManifold& world,
              int points, b2Vec2 towardSelf, const float* separations) {
    collision.collider = *other.collider;
    collision.otherCollider = *self.collider;
    collision.rigidbody = other.body ? other.body->rigidbody : nullptr;
    // Motion of the other as seen from self: self moving at (3, 0) into something still hears (-3,
    // 0).
    collision.relativeVelocity = VelocityBefore(other) - VelocityBefore(self);
    collision.contacts.clear();
    for (int i = 0; i < points; ++i)
        collision.contacts.push_back({FromB2(world.points[i]), FromB2(towardSelf), separations[i]});
}

void GatherContacts2D() {
    for (b2Contact* contact = Sim2D().world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        Collider2DNative* a = OwnerOf(contact->GetFixtureA());
        Collider2DNative* b = OwnerOf(contact->GetFixtureB());
        if (!a || !b || a == b) continue;
        bool swapped = false;
        PairState2D& pair = PairFor(*a, *b, swapped);
        // Two colliders may meet through several fixtures. Only the first touching contact of the
        // step describes the pair; Step2D clears seen for the next one.
        bool first = !pair.seen;
        pair.seen = true;
        pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        if (pair.trigger || !first) continue;
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        int points = contact->GetManifold()->pointCount;
        // The manifold's normal points from A toward B.
        Collider2DNative& pa = swapped ? *b : *a;
        Collider2DNative& pb = swapped ? *a : *b;
        // Has to follow the swap, since pa may be the owner of fixture B.
        b2Vec2 towardA = swapped ? world.normal : -world.normal;
        Describe(pair.forA, pa, pb, world, points, towardA, world.separations);
        Describe(pair.forB, pb, pa, world, points, -towardA, world.separations);
    }
}

void Queue2D(Phase2D phase, PairState2D& pair) {
    State2D& s = Sim2D();
    // Slots are reused between steps; pendingCount, not the vector's size, says how many are
    // valid.
    if (s.pendingCount == s.pending.size()) s.pending.emplace_back();
    Pending2D& p = s.pending[s.pendingCount++];
    p.phase = phase;
    p.trigger = pair.trigger;
    p.a = pair.a;
    p.b = pair.b;
    // Copied, because Step2D erases an ended pair right after queueing it.
    p.forA = pair.forA;
    p.forB = pair.forB;
    if (phase == Phase2D::Exit) {
        p.forA.contacts.clear();
        p.forB.contacts.clear();
    }
}

} // namespace

void Step2D() {
    State2D& s = Sim2D();
    if (s.colliders.empty() && s.bodies.empty()) return;
    Sync2D();
    float dt = static_cast<float>(Time::FixedDelta());
    for (auto& b : s.bodies)
        BeforeStep(*b, dt);
    s.world.Step(dt, VelocityIterations, PositionIterations);
    for (auto& b : s.bodies)
        AfterStep(*b);
    // Colliders that rode along with their bodies are where the simulation put them.
    for (auto& n : s.colliders)
        if (n->body && n->body->moved) n->version = n->collider->GetTransform().WorldVersion();
    GatherContacts2D();
    s.pendingCount = 0;
    for (auto it = s.pairs.begin(); it != s.pairs.end();) {
        PairState2D& pair = it->second;
        // A pair with a destroyed collider is dropped without an exit event.
        if (!pair.a || !pair.b) {
            it = s.pairs.erase(it);
        } else if (pair.seen) {
            if (!pair.touching) Queue2D(Phase2D::Enter, pair);
            pair.touching = true;
            pair.seen = false;
            ++it;
        } else {
            // Not seen in this step means the contact ended. The entry goes, so a later touch
            // counts as a new enter.
            if (pair.touching) Queue2D(Phase2D::Exit, pair);
            it = s.pairs.erase(it);
        }
    }
}

void Deliver2D() {
    State2D& s = Sim2D();
    for (size_t i = 0; i < s.pendingCount; ++i) {
        Pending2D& p = s.pending[i];
        bool enter = p.phase == Phase2D::Enter;
        if (p.trigger) {
            Ref<Collider2D> a = p.a, b = p.b;
            detail::TellSide(a, Sim2D().receivers, [&](Component& c) {
                // Tested at each call, since an earlier callback may have destroyed the other
                // collider.
                if (b) enter ? c.OnTriggerEnter2D(*b) : c.OnTriggerExit2D(*b);
            });
            detail::TellSide(b, Sim2D().receivers, [&](Component& c) {
                if (a) enter ? c.OnTriggerEnter2D(*a) : c.OnTriggerExit2D(*a);
            });
            continue;
        }
        detail::TellSide(p.a, Sim2D().receivers,
                         [&](Component& c) { enter ? c.OnCollisionEnter2D(p.forA) : c.OnCollisionExit2D(p.forA); });
        detail::TellSide(p.b, Sim2D().receivers,
                         [&](Component& c) { enter ? c.OnCollisionEnter2D(p.forB) : c.OnCollisionExit2D(p.forB); });
    }
    s.pendingCount = 0;
}

} // namespace engine::detail
