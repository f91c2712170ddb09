#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

#include "engine/core/run.h"
#include "engine/physics/world/simulation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine::detail {

namespace {

RunLocal<Simulation> simulation;

/// Pairs in contact at once that a run makes room for as it starts: the most that the busiest level has (the taxi
/// city's traffic, some 290), with room to spare, so that its first collisions allocate nothing either.
constexpr int PairsAhead = 320;
/// Contacts a pair has room for ahead: a manifold holds at most four, and a pair of colliders has one.
constexpr size_t ContactsAhead = 4;
/// Components on the objects of one side of a contact that room is made for ahead.
constexpr size_t ReceiversAhead = 16;
/// Parts of one body that its compound is worked out for ahead: a raft of pieces snapped together in play has them.
constexpr size_t PartsAhead = 32;
/// Colliders that move between two syncs that the run makes room for ahead: the spawned and the carried ones.
constexpr size_t ChangesAhead = 256;
/// Seconds for which a body's speeds must stay below its sleep threshold before it falls asleep. A level's props
/// stand still from their load on; while awake, each is simulated against what it stands on at every step.
constexpr float SecondsToFallAsleep = 0.4f;
/// Bodies swept against triggers in one step that the run makes room for ahead: the cars of the taxi city's traffic.
constexpr size_t SweptAhead = 64;
/// Contact records (a manifold, some 900 bytes) and pair tests (some 200 bytes) that the library keeps in pools from
/// the start, each one a pair of objects whose boxes meet: twice the pairs in contact that the run makes room for,
/// which holds the busiest level (some 290) and a heap of 500 boxes (some 550) alike. Past its pool the library
/// allocates each one; its own 4096 of each had taken 4.4 MB, of which no level used a tenth.
constexpr int PairRecordsAhead = 2 * PairsAhead;

void MakeRoom(Collision& collision) { collision.contacts.reserve(ContactsAhead); }

std::unique_ptr<PairState> MadeEntry() {
    auto state = std::make_unique<PairState>();
    MakeRoom(state->forA);
    MakeRoom(state->forB);
    return state;
}

} // namespace

PairIndex::PairIndex() : slots(std::bit_ceil(2 * static_cast<size_t>(PairsAhead))) {}

size_t PairIndex::Home(const ColliderNative* low, const ColliderNative* high) const {
    constexpr uint64_t Spread = 0x9E3779B97F4A7C15ull; // 2^64 over the golden ratio: scatters neighbouring addresses
    uint64_t mixed = reinterpret_cast<uintptr_t>(low) * Spread ^ reinterpret_cast<uintptr_t>(high);
    mixed *= Spread;
    return static_cast<size_t>(mixed >> 32) & (slots.size() - 1);
}

PairState* PairIndex::Find(const ColliderNative* a, const ColliderNative* b) const {
    const ColliderNative* low = std::min(a, b, std::less<>());
    const ColliderNative* high = std::max(a, b, std::less<>());
    for (size_t at = Home(low, high);; at = (at + 1) & (slots.size() - 1)) {
        const Slot& slot = slots[at];
        if (!slot.pair) return nullptr;
        if (slot.low == low && slot.high == high) return slot.pair;
    }
}

void PairIndex::Add(PairState& pair) {
    if (2 * (count + 1) > slots.size()) Grow();
    const ColliderNative* low = std::min(pair.nativeA, pair.nativeB, std::less<>());
    const ColliderNative* high = std::max(pair.nativeA, pair.nativeB, std::less<>());
    size_t at = Home(low, high);
    while (slots[at].pair)
        at = (at + 1) & (slots.size() - 1);
    slots[at] = {low, high, &pair};
    ++count;
}

/// Takes the pair out, moving back the entries after it that would otherwise no longer be found from their home.
void PairIndex::Remove(const PairState& pair) {
    size_t mask = slots.size() - 1;
    size_t at =
        Home(std::min(pair.nativeA, pair.nativeB, std::less<>()), std::max(pair.nativeA, pair.nativeB, std::less<>()));
    while (slots[at].pair && slots[at].pair != &pair)
        at = (at + 1) & mask;
    if (!slots[at].pair) return;
    slots[at] = {};
    --count;
    for (size_t next = (at + 1) & mask; slots[next].pair; next = (next + 1) & mask) {
        size_t home = Home(slots[next].low, slots[next].high);
        // The entry may stay unless the hole lies on its way from its home to where it is.
        bool holeOnItsWay = ((next - home) & mask) >= ((next - at) & mask);
        if (!holeOnItsWay) continue;
        slots[at] = slots[next];
        slots[next] = {};
        at = next;
    }
}

void PairIndex::Grow() {
    std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(2 * slots.size()));
    count = 0;
    for (const Slot& slot : old)
        if (slot.pair) Add(*slot.pair);
}

btDefaultCollisionConstructionInfo CollisionPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = PairRecordsAhead;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = PairRecordsAhead;
    return pools;
}

Simulation::Simulation() {
    pairs.reserve(PairsAhead);
    partedPairs.reserve(PairsAhead);
    for (int i = 0; i < PairsAhead; ++i)
        partedPairs.push_back(MadeEntry());
    pending.resize(PairsAhead);
    receivers.reserve(ReceiversAhead);
    partMasses.reserve(PartsAhead);
    changed.reserve(ChangesAhead);
    sweeping.reserve(SweptAhead);
    for (PendingCallback& callback : pending) {
        MakeRoom(callback.forA);
        MakeRoom(callback.forB);
    }
    filter.settings = &settings;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(ToBt(settings.gravity));
    gDeactivationTime = SecondsToFallAsleep;
    // Static objects are moved only by the engine, which updates their boxes itself: a static collider costs
    // nothing per step.
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_numIterations = settings.solverIterations;
    world.getSolverInfo().m_restitutionVelocityThreshold = settings.bounceThreshold;
    gContactAddedCallback = &ContactAdded;
    Transform::SetTrackerHandler(&TransformChanged);
    World::AddStageHook(Stage::Simulate, [] { Step(); });
    World::AddStageHook(Stage::AfterSimulate, [] { Deliver(); });
}

void Simulation::Enlist(btCollisionObject& object) {
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    object.setBroadphaseHandle(broadphase.createProxy(lo, hi, object.getCollisionShape()->getShapeType(), &object,
                                                      btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter,
                                                      &dispatcher));
    ++enlisted;
}

void Simulation::WakeAround(const btCollisionObject& object) {
    struct Waker final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            BodyNative* b = OwnerBody(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            if (b && !b->rigidbody->IsKinematic()) b->body->activate(true);
            return true;
        }
    };
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    Waker waker;
    broadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, waker);
}

void Simulation::Dismiss(btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
    broadphase.destroyProxy(proxy, &dispatcher);
    object.setBroadphaseHandle(nullptr);
    --enlisted;
}

void Simulation::Part(std::unique_ptr<PairState>& pair) {
    PairState& state = *pair;
    pairIndex.Remove(state);
    state.a = nullptr;
    state.b = nullptr;
    state.nativeA = state.nativeB = nullptr;
    state.trigger = state.touching = state.seen = state.heard = false;
    state.forA.contacts.clear();
    state.forB.contacts.clear();
    partedPairs.push_back(std::move(pair));
}

PairState& Simulation::NewPair(PairKey key) {
    std::unique_ptr<PairState> entry;
    if (partedPairs.empty()) {
        // Every entry returns to the parted ones in the end: they make room for it now, with the entry itself.
        partedPairs.reserve(pairs.size() + 1);
        entry = MadeEntry();
    } else {
        entry = std::move(partedPairs.back());
        partedPairs.pop_back();
    }
    entry->key = key;
    auto at = std::lower_bound(pairs.begin(), pairs.end(), key,
                               [](const std::unique_ptr<PairState>& pair, const PairKey& k) { return pair->key < k; });
    return **pairs.insert(at, std::move(entry));
}

Simulation::~Simulation() {
    for (auto& n : colliders)
        if (n->own && n->inWorld) Dismiss(*n->own);
    for (auto& b : bodies)
        if (b->inWorld) world.removeRigidBody(b->body.get());
}

Simulation& Sim() { return simulation.Get(); }

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    return Pairs(static_cast<const btCollisionObject*>(p0->m_clientObject),
                 static_cast<const btCollisionObject*>(p1->m_clientObject));
}

namespace {

bool IsDynamic(const BodyNative* body) { return body && !body->rigidbody->IsKinematic(); }

BodyNative* BodyOf(const btCollisionObject* object) {
    if (BodyNative* body = OwnerBody(object)) return body;
    ColliderNative* own = OwnerCollider(object);
    return own ? own->body : nullptr;
}

int LayerOf(const btCollisionObject* object) {
    if (ColliderNative* own = OwnerCollider(object)) return own->layer;
    return OwnerBody(object)->rigidbody->Object().Layer();
}

} // namespace

bool PairFilter::Pairs(const btCollisionObject* a, const btCollisionObject* b) const {
    BodyNative* bodyA = BodyOf(a);
    BodyNative* bodyB = BodyOf(b);
    if (bodyA && bodyA == bodyB) return false;
    if (!((settings->layerCollisions[static_cast<size_t>(LayerOf(a))] >> LayerOf(b)) & 1u)) return false;
    bool trigger = IsTrigger(a) || IsTrigger(b);
    if (trigger) return bodyA || bodyB;
    return IsDynamic(bodyA) || IsDynamic(bodyB);
}

bool PairFilter::IsTrigger(const btCollisionObject* object) {
    ColliderNative* own = OwnerCollider(object);
    return own && own->trigger;
}

btTransform ShapePose(const ColliderNative& n, Vector3 position, Quaternion rotation, Vector3 scale) {
    Vector3 offset = rotation * Vector3::Scale(n.shapeOf.center, scale);
    return btTransform(ToBt(rotation), ToBt(position + offset));
}

btTransform ShapePose(const ColliderNative& n, Vector3 position, Quaternion rotation) {
    return ShapePose(n, position, rotation, n.collider->GetTransform().LossyScale());
}

btTransform ShapePose(const ColliderNative& n) {
    const Transform& t = n.collider->GetTransform();
    return ShapePose(n, t.Position(), t.Rotation());
}

ColliderNative* OwnerCollider(const btCollisionObject* object) {
    return object->getUserIndex() == OwnObject ? static_cast<ColliderNative*>(object->getUserPointer()) : nullptr;
}
BodyNative* OwnerBody(const btCollisionObject* object) {
    return object->getUserIndex() == BodyObject ? static_cast<BodyNative*>(object->getUserPointer()) : nullptr;
}

ColliderNative* PartOf(const btCollisionObject* object, int index) {
    if (ColliderNative* own = OwnerCollider(object)) return own;
    BodyNative* body = OwnerBody(object);
    if (!body) return nullptr;
    if (body->sole) return body->sole;
    if (index < 0 || index >= static_cast<int>(body->parts.size())) return nullptr;
    return body->parts[static_cast<size_t>(index)];
}

void Queue(ColliderNative& n) {
    if (n.queued) return;
    n.queued = true;
    Sim().changed.push_back(&n);
}

void TransformChanged(Transform& transform) {
    if (Sim().writingPoses) return;
    for (const auto& component : transform.Object().Components())
        if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && PhysicsWorld::NativeOf(*collider))
            Queue(*PhysicsWorld::NativeOf(*collider));
}

} // namespace engine::detail
