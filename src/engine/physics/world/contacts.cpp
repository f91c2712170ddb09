#include <btBulletDynamicsCommon.h>

#include "engine/physics/callback_delivery.h"
#include "engine/physics/world/simulation.h"
#include "engine/scene/scene_object.h"

namespace engine::detail {

namespace {

constexpr float ContactTolerance = 0.005f; ///< Units apart at which a contact still counts as touching.

/// The pair that the last contact went to: the points of one manifold mostly share it.
struct LastPair {
    ColliderNative* a = nullptr;
    ColliderNative* b = nullptr;
    PairState* pair = nullptr;
    bool swapped = false;
};

void NoteContact(ColliderNative* a, ColliderNative* b, const btManifoldPoint* point, LastPair& last);

/// The key of the pair of two colliders, with whether they stand in it the other way round.
PairKey PairKeyOf(const ColliderNative& a, const ColliderNative& b, bool& swapped) {
    uint64_t ka = KeyOf(*a.collider), kb = KeyOf(*b.collider);
    swapped = kb < ka;
    return swapped ? PairKey{kb, ka} : PairKey{ka, kb};
}

/// Whether the two colliders were already found touching in this step.
bool SeenThisStep(const ColliderNative& a, const ColliderNative& b) {
    const PairState* pair = Sim().pairIndex.Find(&a, &b);
    return pair && pair->seen;
}

/// Finds the triggers that a fast body's parts passed through during the step. A trigger that the part already
/// touches where the step left it is not swept against: the sweep would only find it again.
void SweepTriggers(BodyNative& b) {
    struct Callback final : btCollisionWorld::ConvexResultCallback {
        ColliderNative* part = nullptr;
        LastPair last;
        const PairFilter* filter = nullptr;
        const btCollisionObject* self = nullptr;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return object != self && PairFilter::IsTrigger(object) && filter->Pairs(self, object) &&
                   !SeenThisStep(*part, *OwnerCollider(object));
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
            NoteContact(part, OwnerCollider(result.m_hitCollisionObject), nullptr, last);
            return 1.0f;
        }
    };
    Simulation& s = Sim();
    for (ColliderNative* part : b.parts) {
        if (!part->shape || !part->shape->isConvex()) continue;
        btTransform local = b.compound ? b.compound->getChildTransform(part->child) : btTransform::getIdentity();
        btTransform from = b.previous * local;
        btTransform to = b.body->getWorldTransform() * local;
        if ((to.getOrigin() - from.getOrigin()).fuzzyZero()) continue;
        Callback callback;
        callback.part = part;
        callback.filter = &s.filter;
        callback.self = b.body.get();
        s.world.convexSweepTest(static_cast<const btConvexShape*>(part->shape.get()), from, to, callback);
    }
}

bool HearsContacts(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (HasPhase(component->Type().Phases(), engine::Phase::Contacts)) return true;
    return false;
}

/// Whether a contact of the collider reaches anyone: a component of its object or of its body's object.
bool Heard(const ColliderNative& n) {
    if (HearsContacts(n.collider->Object())) return true;
    const SceneObject* bodyObject = n.body ? &n.body->rigidbody->Object() : nullptr;
    return bodyObject && bodyObject != &n.collider->Object() && HearsContacts(*bodyObject);
}

/// Whether the collider's contacts reach anyone, found once a step: a collider touches several others at once.
bool HeardInStep(ColliderNative& n) {
    uint64_t step = Sim().steps;
    if (n.heardInStep != step) {
        n.heard = Heard(n);
        n.heardInStep = step;
    }
    return n.heard;
}

bool Heard(const Collider& collider) {
    const ColliderNative* n = PhysicsWorld::NativeOf(collider);
    return n ? Heard(*n) : HearsContacts(collider.Object());
}

PairState& PairFor(ColliderNative* a, ColliderNative* b, bool& swapped) {
    Simulation& s = Sim();
    if (PairState* known = s.pairIndex.Find(a, b)) {
        swapped = known->nativeA != a;
        return *known;
    }
    PairKey key = PairKeyOf(*a, *b, swapped);
    PairState* pair = &s.NewPair(key);
    pair->a = swapped ? *b->collider : *a->collider;
    pair->b = swapped ? *a->collider : *b->collider;
    pair->nativeA = swapped ? b : a;
    pair->nativeB = swapped ? a : b;
    s.pairIndex.Add(*pair);
    return *pair;
}

/// The velocity that the collider's body had at the point before the solver changed it.
Vector3 PointVelocity(const ColliderNative& n, const btVector3& point) {
    if (!n.body) return {};
    const BodyNative& b = *n.body;
    return FromBt(b.velocityBefore + b.spinBefore.cross(point - b.previous.getOrigin()));
}

void AddContact(Collision& collision, ColliderNative& self, ColliderNative& other, const btVector3& point,
                const btVector3& normalTowardSelf, float separation, float impulse) {
    if (collision.contacts.empty()) {
        collision.collider = *other.collider;
        collision.thisCollider = *self.collider;
        collision.rigidbody = other.body ? other.body->rigidbody : nullptr;
        collision.relativeVelocity = PointVelocity(other, point) - PointVelocity(self, point);
        collision.impulse = {};
    }
    collision.contacts.push_back(
        {FromBt(point), FromBt(normalTowardSelf), separation, *self.collider, *other.collider});
    collision.impulse += FromBt(normalTowardSelf) * impulse;
}

void NoteContact(ColliderNative* a, ColliderNative* b, const btManifoldPoint* point, LastPair& last) {
    if (!a || !b || a == b) return;
    bool trigger = a->trigger || b->trigger;
    if (last.a != a || last.b != b) {
        bool swappedPair = false;
        PairState& found = PairFor(a, b, swappedPair);
        last = {a, b, &found, swappedPair};
    }
    bool swapped = last.swapped;
    PairState& pair = *last.pair;
    if (!pair.seen) pair.heard = HeardInStep(*a) || HeardInStep(*b);
    pair.seen = true;
    pair.trigger = trigger;
    if (trigger || !point || !pair.heard) return;
    ColliderNative* first = swapped ? b : a;
    ColliderNative* second = swapped ? a : b;
    // The manifold's normal points from body 1 toward body 0, and a is body 0's.
    btVector3 towardFirst = swapped ? -point->m_normalWorldOnB : point->m_normalWorldOnB;
    btVector3 at = (point->m_positionWorldOnA + point->m_positionWorldOnB) * 0.5f;
    float impulse = point->m_appliedImpulse;
    AddContact(pair.forA, *first, *second, at, towardFirst, point->getDistance(), impulse);
    AddContact(pair.forB, *second, *first, at, -towardFirst, point->getDistance(), impulse);
}

PendingCallback& NextPending() {
    Simulation& s = Sim();
    if (s.pendingCount == s.pending.size()) s.pending.emplace_back();
    return s.pending[s.pendingCount++];
}

void Queue(Moment phase, PairState& pair) {
    PendingCallback& callback = NextPending();
    callback.phase = phase;
    callback.trigger = pair.trigger;
    callback.a = pair.a;
    callback.b = pair.b;
    if (pair.trigger) return;
    callback.forA.collider = pair.b;
    callback.forA.thisCollider = pair.a;
    callback.forB.collider = pair.a;
    callback.forB.thisCollider = pair.b;
    if (phase == Moment::Exit) {
        callback.forA.contacts.clear();
        callback.forB.contacts.clear();
        callback.forA.rigidbody = pair.b ? pair.b->AttachedRigidbody() : nullptr;
        callback.forB.rigidbody = pair.a ? pair.a->AttachedRigidbody() : nullptr;
        return;
    }
    // Copies into vectors that keep their capacity from step to step. The pair's own lists are left empty for the
    // next step to fill, so that a pair whose contacts nobody hears never touches them.
    callback.forA.rigidbody = pair.forA.rigidbody;
    callback.forA.relativeVelocity = pair.forA.relativeVelocity;
    callback.forA.impulse = pair.forA.impulse;
    callback.forA.contacts.assign(pair.forA.contacts.begin(), pair.forA.contacts.end());
    callback.forB.rigidbody = pair.forB.rigidbody;
    callback.forB.relativeVelocity = pair.forB.relativeVelocity;
    callback.forB.impulse = pair.forB.impulse;
    callback.forB.contacts.assign(pair.forB.contacts.begin(), pair.forB.contacts.end());
    pair.forA.contacts.clear();
    pair.forB.contacts.clear();
}

/// Whether all of the object's contact points belong to one collider: anything but a body of several parts.
bool OneCollider(const btCollisionObject* object) {
    const BodyNative* body = OwnerBody(object);
    return !body || body->sole || body->parts.empty();
}

/// Notes the touching points of one manifold. When each side is one collider, all the points go to one pair, and
/// of a pair whose contacts nobody hears, or a trigger's, the first point tells all there is.
void NoteManifold(const btPersistentManifold& manifold, LastPair& last) {
    const btCollisionObject* body0 = manifold.getBody0();
    const btCollisionObject* body1 = manifold.getBody1();
    if (!OneCollider(body0) || !OneCollider(body1)) {
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() > ContactTolerance) continue;
            NoteContact(PartOf(body0, point.m_index0), PartOf(body1, point.m_index1), &point, last);
        }
        return;
    }
    ColliderNative* a = PartOf(body0, 0);
    ColliderNative* b = PartOf(body1, 0);
    if (!a || !b || a == b) return;
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
        const btManifoldPoint& point = manifold.getContactPoint(p);
        if (point.getDistance() > ContactTolerance) continue;
        NoteContact(a, b, &point, last);
        if (last.pair->trigger || !last.pair->heard) return;
    }
}

/// Whether a trigger is on either side. Nothing pushes a trigger's pair apart, and the library keeps the deepest of
/// a pair's points until the shapes draw apart across it: a shape driven straight through a trigger would leave such
/// points behind, touching for as long as the boxes overlap. So a trigger's points are found afresh every step.
bool OfTrigger(const btPersistentManifold& manifold) {
    return PairFilter::IsTrigger(manifold.getBody0()) || PairFilter::IsTrigger(manifold.getBody1());
}

} // namespace

void GatherContacts() {
    Simulation& s = Sim();
    int manifolds = s.dispatcher.getNumManifolds();
    LastPair last;
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold& manifold = *s.dispatcher.getManifoldByIndexInternal(i);
        NoteManifold(manifold, last);
        if (OfTrigger(manifold)) manifold.clearManifold();
    }
    for (BodyNative* b : s.sweeping)
        SweepTriggers(*b);
}

/// Turns what touched in this step into enter, stay and exit callbacks, in the order of the pairs, and forgets the
/// pairs that parted.
void QueueCallbacks() {
    Simulation& s = Sim();
    s.pendingCount = 0;
    size_t kept = 0;
    for (std::unique_ptr<PairState>& entry : s.pairs) {
        PairState& pair = *entry;
        if (pair.a && pair.b && pair.seen) {
            if (pair.heard) Queue(pair.touching ? Moment::Stay : Moment::Enter, pair);
            pair.touching = true;
            pair.seen = false;
            s.pairs[kept++] = std::move(entry);
            continue;
        }
        if (pair.a && pair.b && pair.touching && (Heard(*pair.a) || Heard(*pair.b))) Queue(Moment::Exit, pair);
        s.Part(entry);
    }
    s.pairs.resize(kept);
}

void Deliver() {
    Simulation& s = Sim();
    for (size_t i = 0; i < s.pendingCount; ++i) {
        PendingCallback& c = s.pending[i];
        if (!c.a || !c.b) continue;
        if (c.trigger) {
            Ref<Collider> a = c.a, b = c.b;
            auto toA = [&](Component& component) {
                if (!b) return;
                if (c.phase == Moment::Enter) component.OnTriggerEnter(*b);
                if (c.phase == Moment::Stay) component.OnTriggerStay(*b);
                if (c.phase == Moment::Exit) component.OnTriggerExit(*b);
            };
            auto toB = [&](Component& component) {
                if (!a) return;
                if (c.phase == Moment::Enter) component.OnTriggerEnter(*a);
                if (c.phase == Moment::Stay) component.OnTriggerStay(*a);
                if (c.phase == Moment::Exit) component.OnTriggerExit(*a);
            };
            detail::TellSide(a, Sim().receivers, toA);
            detail::TellSide(b, Sim().receivers, toB);
            continue;
        }
        auto tell = [&](const Collision& collision) {
            return [&](Component& component) {
                if (c.phase == Moment::Enter) component.OnCollisionEnter(collision);
                if (c.phase == Moment::Stay) component.OnCollisionStay(collision);
                if (c.phase == Moment::Exit) component.OnCollisionExit(collision);
            };
        };
        detail::TellSide(c.a, Sim().receivers, tell(c.forA));
        detail::TellSide(c.b, Sim().receivers, tell(c.forB));
    }
    s.pendingCount = 0;
}

} // namespace engine::detail
