#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/run.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world/simulation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine::detail {

void RemoveOwn(ColliderNative& n) {
    if (n.own && n.inWorld && !n.body) Sim().WakeAround(*n.own);
    if (n.own && n.inWorld) Sim().Dismiss(*n.own);
    n.inWorld = false;
}

/// Places a collider's own object where its transform is, and tells the broadphase.
void PlaceOwn(ColliderNative& n) {
    if (!n.own) return;
    bool wakes = n.inWorld && !n.body;
    if (wakes) Sim().WakeAround(*n.own);
    btTransform pose = ShapePose(n);
    n.own->setWorldTransform(pose);
    n.own->setInterpolationWorldTransform(pose);
    if (n.inWorld) Sim().world.updateSingleAabb(n.own.get());
    if (wakes) Sim().WakeAround(*n.own);
}

/// Makes the own object match the collider's role: present when it has a shape and is not a body's part.
void UpdateOwn(ColliderNative& n) {
    n.trigger = n.collider->IsTrigger();
    bool isPart = n.body && !n.trigger && n.shapeOf.kind != ColliderShape::Kind::Mesh;
    bool wantsOwn = n.shape && !isPart;
    RemoveOwn(n);
    if (!wantsOwn) {
        n.own.reset();
        return;
    }
    if (!n.own) n.own = MakeOwned<btCollisionObject>();
    btCollisionObject& object = *n.own;
    object.setCollisionShape(n.shape.get());
    object.setUserIndex(OwnObject);
    object.setUserPointer(&n);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags |= n.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (n.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    // A static object sleeps for good: the simulation neither moves nor re-measures it, so it costs nothing per step.
    // Those that ride on a body stay awake.
    object.forceActivationState(n.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    const PhysicMaterial* material = n.collider->GetMaterial();
    object.setFriction(material ? material->friction : 0.6f);
    object.setRestitution(material ? material->bounciness : 0.0f);
    n.layer = n.collider->Object().Layer();
    PlaceOwn(n);
    Sim().Enlist(object);
    n.inWorld = true;
    Sim().world.updateSingleAabb(&object);
}

/// The nearest active body on the collider's object or above it.
BodyNative* FindBody(const Collider& collider) {
    for (const SceneObject* o = &collider.Object(); o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            auto* rb = dynamic_cast<Rigidbody*>(component.get());
            if (rb && PhysicsWorld::NativeOf(*rb)) return PhysicsWorld::NativeOf(*rb);
        }
    }
    return nullptr;
}

void DropPairsOf(const Collider& collider) {
    Simulation& s = Sim();
    size_t kept = 0;
    for (std::unique_ptr<PairState>& entry : s.pairs) {
        const PairState& p = *entry;
        bool gone = p.a.Get() == &collider || p.b.Get() == &collider || !p.a || !p.b;
        if (gone)
            s.Part(entry);
        else
            s.pairs[kept++] = std::move(entry);
    }
    s.pairs.resize(kept);
}

namespace {

/// Bodies whose colliders one catch-up looks at that the run makes room for ahead: the carried and the spawned ones.
constexpr size_t TouchedAhead = 64;

/// What the syncs of a run keep between them.
struct SyncState {
    uint64_t syncs = 0; ///< Syncs that had colliders or bodies to look at.
    /// Whether a collider may have joined, left or changed its kind of membership of a body since the bodies were
    /// last gathered: a body whose parts only moved on it is rebuilt from the members it has.
    bool membersChanged = true;
    std::vector<BodyNative*> touched; ///< Bodies of the colliders that a catch-up looked at.

    SyncState() { touched.reserve(TouchedAhead); }
};

RunLocal<SyncState> state;

constexpr float PlaceTolerance = 1e-5f;  ///< Units a part may stand off its place on the body without a rebuild.
constexpr float RoundingPerUnit = 2e-6f; ///< Rounding of a pose measured through the world: units a unit from 0.
constexpr float TurnTolerance = 1e-6f;   ///< Of one minus the cosine of half the turn between two poses.

/// Whether a part of a body now stands elsewhere on it than where the body was built with it. Its place on the body
/// is measured through their world poses, whose rounding grows with their distance from the origin: that much is
/// no move, or a body far out would be rebuilt at every step. The scale is the transform's, as the sync read it.
bool MovedOnBody(const ColliderNative& n, const Transform& t, Vector3 scale) {
    btTransform pose = ShapePose(n, t.Position(), t.Rotation(), scale);
    btTransform relative = PoseOf(*n.body->transform).inverse() * pose;
    float tolerance = PlaceTolerance + RoundingPerUnit * pose.getOrigin().length();
    if ((relative.getOrigin() - n.relative.getOrigin()).length2() > tolerance * tolerance) return true;
    return std::fabs(std::fabs(relative.getRotation().dot(n.relative.getRotation())) - 1) > TurnTolerance;
}

/// The collider's body: the one it has, unless a body came or went above it or the tree above it may have changed.
BodyNative* CurrentBody(ColliderNative& n) {
    uint64_t parentChanges = World::ParentChanges();
    if (n.bodyKnown && n.parentChangesSeen == parentChanges) return n.body;
    n.bodyKnown = true;
    n.parentChangesSeen = parentChanges;
    return FindBody(*n.collider);
}

} // namespace

/// Brings one collider up to date with its transform: body, scale, shape and pose.
void SyncCollider(ColliderNative& n) {
    Collider& c = *n.collider;
    const Transform& t = c.GetTransform();
    BodyNative* body = CurrentBody(n);
    Vector3 scale = t.LossyScale();
    bool rescaled = (scale - n.scale).SqrMagnitude() > 1e-12f;
    bool roleChanged = body != n.body;
    int layer = c.Object().Layer();
    if (n.shapeDirty || rescaled) {
        n.scale = scale;
        n.shapeOf = c.Shape();
        bool forceConvex = body != nullptr;
        n.meshData.reset();
        n.edgeInfo.reset();
        // A body may still hold the old shape until it is rebuilt at the end of the sync.
        if (n.shape) Sim().retiredShapes.push_back(std::move(n.shape));
        n.shape = BuildShape(n, scale, forceConvex);
        if (n.body) n.body->shapeDirty = true;
        if (body) body->shapeDirty = true;
        state->membersChanged = true;
        n.shapeDirty = false;
        if (n.own) n.own->setCollisionShape(n.shape.get());
        UpdateOwn(n);
        if (n.body && n.body != body) RebuildBody(*n.body);
    }
    if (roleChanged) {
        BodyNative* old = n.body;
        n.body = body;
        if (old) old->shapeDirty = true;
        if (body) body->shapeDirty = true;
        state->membersChanged = true;
        UpdateOwn(n);
        if (old) RebuildBody(*old);
    } else if (layer != n.layer && n.own) {
        state->membersChanged = true;
        UpdateOwn(n);
    } else if (n.own) {
        PlaceOwn(n);
    } else if (n.body && !n.body->shapeDirty && !n.body->partMoved && MovedOnBody(n, t, scale)) {
        // One part's place is the body's centre of mass; the compound of several is worked out again.
        if (n.body->parts.size() == 1)
            n.body->partMoved = true;
        else
            n.body->shapeDirty = true;
    }
    n.version = t.WorldVersion();
}

/// Has the next sync place the body's followers, whose own objects do not move with it by themselves.
void QueueFollowers(const BodyNative& b) {
    for (ColliderNative* follower : b.followers)
        Queue(*follower);
}

/// Moves a body to where its transform now is, keeping its velocity. It jumps there: the contact points kept from
/// its old pose would hold it as if it were still there (a car turned on the edge of a ramp would be caught by the
/// face that it has left), so its contacts are found afresh.
void TeleportBody(BodyNative& b) {
    btTransform pose = PoseOf(*b.transform) * b.principal;
    b.body->setCenterOfMassTransform(pose);
    // Its pose may yet be written back to where the transform last agreed with it, which must still reach the
    // transform.
    b.agreed.reset();
    b.body->activate(true);
    if (btBroadphaseProxy* proxy = b.body->getBroadphaseHandle())
        Sim().broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &Sim().dispatcher);
    if (b.inWorld) Sim().world.updateSingleAabb(b.body.get());
    b.version = b.transform->WorldVersion();
    QueueFollowers(b);
}

namespace {

/// Brings the queued colliders up to date, noting the bodies they belong to when asked.
void SyncQueued(std::vector<BodyNative*>* touched) {
    Simulation& s = Sim();
    // Syncing may queue more: the list is read to its end as it grows.
    for (size_t i = 0; i < s.changed.size(); ++i) {
        ColliderNative& n = *s.changed[i];
        n.queued = false;
        if (n.version != n.transform->WorldVersion() || n.shapeDirty || n.layer != n.collider->Object().Layer())
            SyncCollider(n);
        if (touched && n.body && std::find(touched->begin(), touched->end(), n.body) == touched->end())
            touched->push_back(n.body);
    }
    s.changed.clear();
}

/// Moves a body to where its one part now stands on it. Its shape, mass and moments are those it was built with,
/// about a centre of mass that moved with the part (a car's hull turned toward where it heads), so only its pose
/// changes: it is placed as a rebuild would place it, with its contacts found afresh.
void MoveSolePart(BodyNative& b) {
    ColliderNative& part = *b.parts.front();
    btTransform transformPose = PoseOf(*b.transform);
    part.relative = transformPose.inverse() * ShapePose(part);
    b.principal = part.relative;
    b.partMoved = false;
    btTransform pose = transformPose * b.principal;
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    TeleportBody(b);
}

/// Rebuilds the body if its shape is out of date, or moves it to its transform if that or its one part moved.
void CatchUpBody(BodyNative& b) {
    if (b.shapeDirty)
        RebuildGatheredBody(b);
    else if (b.partMoved)
        MoveSolePart(b);
    else if (b.version != b.transform->WorldVersion())
        TeleportBody(b);
}

/// Gathers the members of the bodies to rebuild in one pass, however many bodies there are.
void RegatherDirtyBodies() {
    Simulation& s = Sim();
    if (!state->membersChanged) return;
    state->membersChanged = false;
    bool anyDirty = false;
    for (auto& b : s.bodies)
        if (b->shapeDirty) {
            b->ClearMembers();
            anyDirty = true;
        }
    if (anyDirty)
        for (auto& n : s.colliders)
            if (n->body && n->body->shapeDirty) AddMember(*n->body, *n);
}

} // namespace

void Sync() {
    Simulation& s = Sim();
    ++state->syncs;
    SyncQueued(nullptr);
    RegatherDirtyBodies();
    for (auto& b : s.bodies)
        CatchUpBody(*b);
    s.retiredShapes.clear();
}

/// A body moved by its transform has its colliders queued, as they move with it, and one with no collider is not
/// there to be met: so when no collider is queued, there is nothing a query could find out of date.
void CatchUp() {
    Simulation& s = Sim();
    if (s.changed.empty()) return;
    ++state->syncs;
    std::vector<BodyNative*>& touched = state->touched;
    touched.clear();
    SyncQueued(&touched);
    RegatherDirtyBodies();
    // In the order of the bodies, as a full sync would take them: a rebuilt body goes back into the world last.
    if (touched.size() == 1)
        CatchUpBody(*touched.front());
    else
        for (auto& b : s.bodies)
            if (std::find(touched.begin(), touched.end(), b.get()) != touched.end()) CatchUpBody(*b);
    s.retiredShapes.clear();
}

} // namespace engine::detail

namespace engine {

uint64_t PhysicsWorld::SyncCount() { return detail::state->syncs; }

} // namespace engine
