/*
 * Keeps a Box2D world in step with the engine's 2D colliders and bodies and answers queries
 * against it. Registration gives a component a native record, and `Sync2D` compares transform
 * versions with those records to rebuild fixtures, move bodies and refresh masses before a step or
 * a query reads them. `Step2D` runs in the Simulate stage: it syncs, steps Box2D, writes poses
 * back to the transforms and turns the current contacts into queued enter and exit events.
 * `Deliver2D` hands those events to components in the AfterSimulate stage, after the Box2D step
 * has ended. The shared state sits in one `State2D`, reached through `S()`.
 */
#include "engine/physics/2d/physics_world_2d.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/physics/2d/collider_2d.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/physics/2d/rigidbody_2d.h"
#include "engine/physics/callback_delivery.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace detail {

struct Body2DNative;

/// What the 2D simulation keeps of one registered collider.
struct Collider2DNative {
    // Not owned. `Remove` erases this record, and the collider's `native` pointer leads back here.
    Collider2D* collider = nullptr;
    b2Body* own = nullptr; ///< Its own static body, when no 2D body carries it.
    // The body whose Box2D body carries the fixtures. It is null for a collider that stands alone,
    // which then uses `own`.
    Body2DNative* body = nullptr;
    // Box2D owns these and frees them along with their host body, so the list has to be emptied
    // before a host is destroyed from outside `DestroyFixtures`.
    std::vector<b2Fixture*> fixtures;
    b2Transform relative; ///< Pose in the host body's frame when it was built.
    // World scale baked into the fixtures. Box2D shapes have no scale of their own, so a change
    // means a rebuild.
    Vector3 scale = Vector3::One();
    // The transform's world version at the last sync; a difference sends the collider through
    // `SyncCollider`.
    uint64_t version = 0;
    // Starts true so that the first sync builds the fixtures.
    bool dirty = true;
};

/// What the 2D simulation keeps of one active body.
struct Body2DNative {
    Rigidbody2D* rigidbody = nullptr;
    b2Body* body = nullptr;
    // Target set by `MoveTo`. The next step uses it once and clears it.
    std::optional<b2Vec2> movePosition;
    // Velocity before drag and collisions change it; collision events derive their relative
    // velocity from it.
    b2Vec2 velocityBefore{0, 0};
    uint64_t version = 0;
    // Set when fixtures come or go, because the inertia and the centre of mass depend on them.
    bool massDirty = true;
    bool kinematicMove = false; ///< A kinematic MovePosition lent it a velocity for one step.
    bool moved = false;         ///< Its transform was written after the step.
};

} // namespace detail

using detail::Body2DNative;
using detail::Collider2DNative;

namespace {

// Degrees in one radian: multiply to leave Box2D's units, divide to enter them.
constexpr float Degrees = 57.29578f;
constexpr float MinimumArea = 1e-6f; ///< Square units below which a piece has collapsed.
// Solver passes for each step. More passes settle stacked bodies better and cost more time.
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

/// The pose of a transform in the x-y plane: its position and its turn about z.
b2Transform PlanePose(const Transform& t) {
    Vector3 p = t.Position();
    return b2Transform(b2Vec2(p.x, p.y), b2Rot(t.EulerAngles().z / Degrees));
}

// What is remembered of two touching colliders from one step to the next. `a` is the side with the
// smaller key. `seen` holds within a single step, while `touching` carries the last step's result
// into the next.
struct PairState2D {
    Ref<Collider2D> a, b;
    bool trigger = false;
    bool touching = false;
    bool seen = false;
    Collision2D forA, forB;
};

enum class Phase2D { Enter, Exit };

// An event waiting for delivery. It copies the pair's data because an exit erases the pair right
// after queueing, and a callback may remove a collider along with its pairs.
struct Pending2D {
    Phase2D phase = Phase2D::Enter;
    bool trigger = false;
    Ref<Collider2D> a, b;
    Collision2D forA, forB;
};

using Key2D = std::pair<uint64_t, uint64_t>;

// Packs slot and generation into one sortable number: slot 3 with generation 2 gives 3 * 2^32 + 2
// = 12884901890. A slot reused under another generation therefore gets another key.
uint64_t KeyOf(const Collider2D& c) { return (uint64_t(c.Handle().slot) << 32) | c.Handle().generation; }

struct State2D {
    Vector2 gravity{0.0f, -9.81f};
    bool queriesHitTriggers = true;
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<std::unique_ptr<Collider2DNative>> colliders;
    std::vector<std::unique_ptr<Body2DNative>> bodies;
    std::map<Key2D, PairState2D> pairs;
    std::vector<Pending2D> pending;
    // Entries in use. Those past this count are leftovers whose contact vectors keep their memory
    // for reuse.
    size_t pendingCount = 0;
    // Scratch list lent to `TellSide`, kept here so that its memory is reused between deliveries.
    std::vector<ObjectHandle> receivers;

    State2D();
};

RunLocal<State2D> state;
State2D& S() { return state.Get(); }

// Declared early because the constructor below hooks both functions into the stages.
void Step2D();
void Deliver2D();

State2D::State2D() {
    // A force applied between two steps acts during the next step only; Box2D clears it
    // afterwards.
    world.SetAutoClearForces(true);
    // Delivery has its own later stage because Box2D forbids creating or destroying bodies and
    // fixtures during its step, which is just what callbacks may want to do.
    World::AddStageHook(Stage::Simulate, [] { Step2D(); });
    World::AddStageHook(Stage::AfterSimulate, [] { Deliver2D(); });
}

// Reads back the record that `BuildFixtures` stored in the fixture. The const_cast only reaches
// the accessor; nothing is written through it.
Collider2DNative* OwnerOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2DNative*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Walks from the collider's own object up through its parents, so the nearest registered body
// wins. A body without a native record is passed over and the walk goes on to the parents.
Body2DNative* FindBody(const Collider2D& collider) {
    for (const SceneObject* o = &collider.Object(); o; o = o->Parent())
        for (const auto& component : o->Components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(component.get()); rb && PhysicsWorld2D::NativeOf(*rb))
                return PhysicsWorld2D::NativeOf(*rb);
    return nullptr;
}

// Removes the fixtures from whichever body holds them, which may be a former host as long as it
// still exists. Only the collider's own static body is destroyed with them; a `Rigidbody2D`'s body
// outlives its colliders.
void DestroyFixtures(Collider2DNative& n) {
    for (b2Fixture* fixture : n.fixtures)
        fixture->GetBody()->DestroyFixture(fixture);
    n.fixtures.clear();
    if (n.own) S().world.DestroyBody(n.own);
    n.own = nullptr;
}

/// Sets the body's mass to the one asked for, spread as the fixtures' areas are.
void ApplyMass(Body2DNative& b) {
    b2Body& body = *b.body;
    // With density 1 the mass that Box2D computes equals the fixtures' total area, triggers
    // included. `SetDensity` changes no mass by itself, hence the reset that follows.
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        f->SetDensity(1.0f);
    body.ResetMassData();
    // Box2D gives mass only to dynamic bodies.
    if (body.GetType() != b2_dynamicBody) return;
    b2MassData data;
    body.GetMassData(&data);
    float mass = b.rigidbody->Mass();
    // Scales mass and inertia by one factor, which leaves the centre of mass where the areas put
    // it. A 2 by 2 box has area 4 and inertia 2.67; asked for mass 10, the share is 2.5 and the
    // inertia becomes 6.67.
    float share = data.mass > 0 ? mass / data.mass : 0.0f;
    if (share > 0) {
        data.I *= share;
    } else {
        // With no area to spread the mass over, the body turns about its origin with the inertia
        // of a solid disc of radius 1, so it can still rotate.
        data.center = b2Vec2(0, 0);
        data.I = mass * 0.5f;
    }
    data.mass = mass;
    body.SetMassData(&data);
    b.massDirty = false;
}

/// Builds the collider's fixtures on its host: its body, or a static body of its own.
void BuildFixtures(Collider2DNative& n) {
    State2D& s = S();
    // Comes first so that a rebuild or a change of host leaves no old fixture or static body in
    // the world.
    DestroyFixtures(n);
    Collider2D& c = *n.collider;
    const Transform& t = c.GetTransform();
    n.scale = t.LossyScale();
    b2Body* host = nullptr;
    b2Transform hostPose;
    if (n.body) {
        host = n.body->body;
        // Taken from the transform, not from the Box2D body: `Sync2D` handles colliders before
        // bodies, so the Box2D body may still be at its old pose here.
        hostPose = PlanePose(n.body->rigidbody->GetTransform());
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        hostPose = PlanePose(t);
        def.position = hostPose.p;
        def.angle = hostPose.q.GetAngle();
        host = n.own = s.world.CreateBody(&def);
    }
    // `b2MulT` applies the inverse of the first pose to the second. `SyncCollider` compares
    // against this later to notice a collider that moved on its body.
    n.relative = b2MulT(hostPose, PlanePose(t));
    // Points go through the whole transform, scale and tilt included, and then into the host's frame.
    auto toHost = [&](Vector2 local) {
        Vector3 world = t.TransformPoint(Vector3(local));
        return b2MulT(hostPose, b2Vec2(world.x, world.y));
    };
    b2FixtureDef def;
    // Sensors report touching but push nothing apart.
    def.isSensor = c.IsTrigger();
    def.density = 1.0f;
    def.friction = 0.4f;
    // The record lives behind a unique_ptr, so this address holds even when the `colliders` vector
    // grows.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&n);
    float radius = c.CircleRadius();
    if (radius > 0) {
        // A circle can't become an ellipse, so the larger axis decides: radius 0.5 under scale (2,
        // -3) gives 1.5.
        float r = radius * std::max(std::fabs(n.scale.x), std::fabs(n.scale.y));
        if (r <= b2_linearSlop) return;
        b2CircleShape circle;
        circle.m_radius = r;
        circle.m_p = toHost(c.Offset());
        def.shape = &circle;
        n.fixtures.push_back(host->CreateFixture(&def));
    }
    for (const auto& piece : c.Polygons()) {
        // Box2D polygons need at least 3 points and have a fixed upper limit.
        if (piece.size() < 3 || piece.size() > b2_maxPolygonVertices) continue;
        b2Vec2 points[b2_maxPolygonVertices];
        float area = 0;
        for (size_t i = 0; i < piece.size(); ++i)
            points[i] = toHost(piece[i]);
        // The cross products add up to twice the signed area: for a unit square they are 0, 1, 1
        // and 0, so half the sum is 1. A mirrored scale turns the sign around, hence the `fabs`
        // below.
        for (size_t i = 0; i < piece.size(); ++i)
            area += b2Cross(points[i], points[(i + 1) % piece.size()]);
        // `b2PolygonShape::Set` can't form a hull from points that lie on a line, as they do under
        // a scale of zero on one axis.
        if (std::fabs(area) * 0.5f < MinimumArea) continue;
        b2PolygonShape polygon;
        polygon.Set(points, static_cast<int32>(piece.size()));
        def.shape = &polygon;
        n.fixtures.push_back(host->CreateFixture(&def));
    }
    // The body's total area has changed, so its mass has to be spread again.
    if (n.body) n.body->massDirty = true;
    n.dirty = false;
}

// Picks the cheapest way to bring a collider up to date: a full rebuild when its body, shape or
// scale changed, a plain move when it stands alone, and otherwise a rebuild only if it shifted
// relative to its body.
void SyncCollider(Collider2DNative& n) {
    Collider2D& c = *n.collider;
    const Transform& t = c.GetTransform();
    Body2DNative* body = FindBody(c);
    // The limit is on the squared length, so a scale change of up to about 1e-6 is ignored.
    bool rescaled = (t.LossyScale() - n.scale).SqrMagnitude() > 1e-12f;
    if (body != n.body || n.dirty || rescaled) {
        // The old body is about to lose these fixtures, so it has to be marked before `n.body` is
        // replaced; `BuildFixtures` marks the new one.
        if (n.body) n.body->massDirty = true;
        n.body = body;
        BuildFixtures(n);
    } else if (n.own) {
        b2Transform pose = PlanePose(t);
        n.own->SetTransform(pose.p, pose.q.GetAngle());
    } else if (n.body) {
        // A collider that rides along keeps its relative pose: if the body goes from x = 0 to 5
        // and the child from 1 to 6, the child is still at 1 in the body's frame and nothing is
        // rebuilt. The limits below are about 1e-5 units and 1e-6 radians.
        b2Transform relative = b2MulT(PlanePose(n.body->rigidbody->GetTransform()), PlanePose(t));
        if (b2DistanceSquared(relative.p, n.relative.p) > 1e-10f ||
            std::fabs(relative.q.GetAngle() - n.relative.q.GetAngle()) > 1e-6f)
            BuildFixtures(n);
    }
    n.version = t.WorldVersion();
}

// Puts the body where its transform was written to and keeps its velocity. `SetTransform` doesn't
// wake a sleeping body, so without the explicit wake it could hang in the air at its new place.
void TeleportBody(Body2DNative& b) {
    b2Transform pose = PlanePose(b.rigidbody->GetTransform());
    b.body->SetTransform(pose.p, pose.q.GetAngle());
    b.body->SetAwake(true);
    b.version = b.rigidbody->GetTransform().WorldVersion();
}

// Brings Box2D up to date with the transforms; where versions match and nothing is marked, it only
// compares. Colliders go first because building their fixtures marks masses as dirty, and the body
// loop then settles those in the same pass.
void Sync2D() {
    State2D& s = S();
    for (auto& n : s.colliders)
        if (n->dirty || n->version != n->collider->GetTransform().WorldVersion()) SyncCollider(*n);
    for (auto& b : s.bodies) {
        if (b->version != b->rigidbody->GetTransform().WorldVersion()) TeleportBody(*b);
        if (b->massDirty) ApplyMass(*b);
    }
}

void ApplyBodySettings(Body2DNative& b) {
    Rigidbody2D& rb = *b.rigidbody;
    b2Body& body = *b.body;
    b2BodyType type = rb.BodyType() == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                      : rb.BodyType() == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                    : b2_staticBody;
    // Comes before `ApplyMass`, which sets a mass only on a body that is already dynamic.
    body.SetType(type);
    body.SetGravityScale(rb.GravityScale());
    // Box2D's damping stays off because `BeforeStep` applies drag itself; otherwise a body would
    // be slowed twice.
    body.SetLinearDamping(0);
    body.SetAngularDamping(0);
    // A change here makes Box2D recompute the mass from the fixtures, so `ApplyMass` has to come
    // after it to put the requested mass back.
    body.SetFixedRotation(rb.LockRotation());
    b.massDirty = true;
    ApplyMass(b);
}

// Stepping

void BeforeStep(Body2DNative& b, float dt) {
    b2Body& body = *b.body;
    if (b.movePosition) {
        if (body.GetType() == b2_kinematicBody) {
            // The velocity that covers the gap in one step, so that bodies in the way are pushed
            // instead of jumped over. Going from x = 0 to 1 with a step of 0.02 s takes 50 units a
            // second.
            body.SetLinearVelocity(1.0f / dt * (*b.movePosition - body.GetPosition()));
            b.kinematicMove = true;
        } else {
            // Other body types are placed at the target directly, with angle and velocity kept.
            body.SetTransform(*b.movePosition, body.GetAngle());
        }
        b.movePosition.reset();
    }
    // Read after the move above, so a collision with a body under `MoveTo` reports the speed it
    // was lent, and before drag alters it.
    b.velocityBefore = body.GetLinearVelocity();
    if (body.GetType() != b2_dynamicBody) return;
    // The share of velocity that survives the step. Drag 2 with a step of 0.02 s leaves 0.96, so
    // 10 becomes 9.6. The clamp stops a large drag at zero; without it the factor would turn
    // negative and reverse the motion.
    float linear = 1.0f - Mathf::Clamp01(b.rigidbody->Drag() * dt);
    float angular = 1.0f - Mathf::Clamp01(b.rigidbody->AngularDrag() * dt);
    // A sleeping body has zero velocity, and setting zero doesn't wake it.
    body.SetLinearVelocity(linear * body.GetLinearVelocity());
    body.SetAngularVelocity(angular * body.GetAngularVelocity());
}

void AfterStep(Body2DNative& b) {
    b2Body& body = *b.body;
    b.moved = false;
    // Takes back the velocity lent for the move, or the body would drift on in later steps. This
    // comes before the early return so that it happens for a sleeping body too.
    if (b.kinematicMove) body.SetLinearVelocity(b2Vec2(0, 0));
    b.kinematicMove = false;
    // Nothing is written for these bodies, so their transforms keep their version and cause no
    // sync work.
    if (body.GetType() == b2_staticBody || !body.IsAwake()) return;
    Transform& t = b.rigidbody->GetTransform();
    Vector3 p = t.Position();
    Vector3 euler = t.EulerAngles();
    b2Vec2 at = body.GetPosition();
    // The simulation knows only x, y and the turn about z; depth and the other two angles go back
    // as they were read.
    t.SetPositionAndRotation({at.x, at.y, p.z}, Quaternion::Euler(euler.x, euler.y, body.GetAngle() * Degrees));
    // Records this write as already known. Otherwise the next `Sync2D` would take it for a
    // teleport by the game.
    b.version = t.WorldVersion();
    b.moved = true;
}

// Finds or creates the one entry for two colliders, whichever way round Box2D reports them. Keys 7
// and 4 end up under (4, 7) with `swapped` true, which tells the caller that its `b` is the pair's
// `a`.
PairState2D& PairFor(Collider2DNative& a, Collider2DNative& b, bool& swapped) {
    uint64_t ka = KeyOf(*a.collider), kb = KeyOf(*b.collider);
    swapped = kb < ka;
    auto [found, added] = S().pairs.try_emplace(swapped ? Key2D{kb, ka} : Key2D{ka, kb});
    if (added) {
        found->second.a = swapped ? *b.collider : *a.collider;
        found->second.b = swapped ? *a.collider : *b.collider;
    }
    return found->second;
}

// A collider without a body counts as standing still.
Vector2 VelocityBefore(const Collider2DNative& n) { return n.body ? FromB2(n.body->velocityBefore) : Vector2{}; }

// Fills in the collision as `self` hears it. If self moves at (3, 0) into a wall, the relative
// velocity is (0, 0) - (3, 0) = (-3, 0). Only the first `points` entries of the manifold's arrays
// are valid.
void Describe(Collision2D& collision, Collider2DNative& self, Collider2DNative& other, const b2WorldManifold& world,
              int points, b2Vec2 towardSelf, const float* separations) {
    collision.collider = *other.collider;
    collision.otherCollider = *self.collider;
    collision.rigidbody = other.body ? other.body->rigidbody : nullptr;
    collision.relativeVelocity = VelocityBefore(other) - VelocityBefore(self);
    collision.contacts.clear();
    for (int i = 0; i < points; ++i)
        collision.contacts.push_back({FromB2(world.points[i]), FromB2(towardSelf), separations[i]});
}

// Marks the pairs that touch after this step and describes the solid ones. Two colliders made of
// several fixtures can have several contacts; the first one found supplies the details and the
// rest add nothing more.
void GatherContacts2D() {
    for (b2Contact* contact = S().world.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists contacts whose boxes meet while their shapes do not.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        Collider2DNative* a = OwnerOf(contact->GetFixtureA());
        Collider2DNative* b = OwnerOf(contact->GetFixtureB());
        if (!a || !b || a == b) continue;
        bool swapped = false;
        PairState2D& pair = PairFor(*a, *b, swapped);
        // `Step2D` resets `seen` after each pass, so false here means the first contact of this
        // pair in this step.
        bool first = !pair.seen;
        pair.seen = true;
        pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        // Sensor contacts carry no manifold, so there are no points to describe.
        if (pair.trigger || !first) continue;
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        int points = contact->GetManifold()->pointCount;
        // The manifold's normal points from A toward B.
        Collider2DNative& pa = swapped ? *b : *a;
        Collider2DNative& pb = swapped ? *a : *b;
        // When swapped, the pair's `a` is Box2D's B, and the normal already points at it;
        // otherwise it has to be turned around.
        b2Vec2 towardA = swapped ? world.normal : -world.normal;
        Describe(pair.forA, pa, pb, world, points, towardA, world.separations);
        Describe(pair.forB, pb, pa, world, points, -towardA, world.separations);
    }
}

void Queue2D(Phase2D phase, PairState2D& pair) {
    State2D& s = S();
    // Grows only when the used entries run out. Assigning into an old entry reuses the memory of
    // its contact vectors.
    if (s.pendingCount == s.pending.size()) s.pending.emplace_back();
    Pending2D& p = s.pending[s.pendingCount++];
    p.phase = phase;
    p.trigger = pair.trigger;
    p.a = pair.a;
    p.b = pair.b;
    p.forA = pair.forA;
    p.forB = pair.forB;
    // The points come from the last step in which the two still touched and no longer hold. The
    // relative velocity from that step is kept.
    if (phase == Phase2D::Exit) {
        p.forA.contacts.clear();
        p.forB.contacts.clear();
    }
}

void Step2D() {
    State2D& s = S();
    if (s.colliders.empty() && s.bodies.empty()) return;
    Sync2D();
    float dt = static_cast<float>(Time::FixedDelta());
    for (auto& b : s.bodies)
        BeforeStep(*b, dt);
    // Transforms are synced and velocities prepared by now; the poses are read back right after.
    s.world.Step(dt, VelocityIterations, PositionIterations);
    for (auto& b : s.bodies)
        AfterStep(*b);
    // Colliders that rode along with their bodies are where the simulation put them.
    for (auto& n : s.colliders)
        if (n->body && n->body->moved) n->version = n->collider->GetTransform().WorldVersion();
    // Reads the contacts as the step left them, together with the velocities saved before it.
    GatherContacts2D();
    s.pendingCount = 0;
    // Compares this step's contacts with the last step's. A pair that touches during steps 5 to 7
    // queues an enter in step 5, nothing in 6 and 7, and an exit in step 8, when it is erased.
    for (auto it = s.pairs.begin(); it != s.pairs.end();) {
        PairState2D& pair = it->second;
        // A side that no longer exists ends the pair without an exit event.
        if (!pair.a || !pair.b) {
            it = s.pairs.erase(it);
        } else if (pair.seen) {
            if (!pair.touching) Queue2D(Phase2D::Enter, pair);
            pair.touching = true;
            pair.seen = false;
            ++it;
        } else {
            if (pair.touching) Queue2D(Phase2D::Exit, pair);
            it = s.pairs.erase(it);
        }
    }
}

void Deliver2D() {
    State2D& s = S();
    for (size_t i = 0; i < s.pendingCount; ++i) {
        Pending2D& p = s.pending[i];
        bool enter = p.phase == Phase2D::Enter;
        if (p.trigger) {
            // Either side may destroy the other's collider from its callback, so the reference is
            // tested again before each call.
            Ref<Collider2D> a = p.a, b = p.b;
            detail::TellSide(a, S().receivers, [&](Component& c) {
                if (b) enter ? c.OnTriggerEnter2D(*b) : c.OnTriggerExit2D(*b);
            });
            detail::TellSide(b, S().receivers, [&](Component& c) {
                if (a) enter ? c.OnTriggerEnter2D(*a) : c.OnTriggerExit2D(*a);
            });
            continue;
        }
        // Each side gets its own view, in which `collider` is the other one and the normals point
        // toward the receiver.
        detail::TellSide(p.a, S().receivers,
                         [&](Component& c) { enter ? c.OnCollisionEnter2D(p.forA) : c.OnCollisionExit2D(p.forA); });
        detail::TellSide(p.b, S().receivers,
                         [&](Component& c) { enter ? c.OnCollisionEnter2D(p.forB) : c.OnCollisionExit2D(p.forB); });
    }
    s.pendingCount = 0;
}

} // namespace

// Registration

namespace {

/// Has every 2D collider on the object and below it find its body again at the next sync.
void ResyncBelow(const SceneObject& object) {
    // Sets the flags only. The search for a body happens in `SyncCollider`, so a whole hierarchy
    // can change before any fixture is rebuilt.
    for (const auto& component : object.Components())
        if (auto* collider = dynamic_cast<Collider2D*>(component.get());
            collider && PhysicsWorld2D::NativeOf(*collider))
            PhysicsWorld2D::NativeOf(*collider)->dirty = true;
    for (const auto& child : object.Children())
        ResyncBelow(*child);
}

} // namespace

// Null means not registered; much of the code below takes that as the sign that a component isn't
// simulated.
Body2DNative* PhysicsWorld2D::NativeOf(const Rigidbody2D& body) { return body.native; }
Collider2DNative* PhysicsWorld2D::NativeOf(const Collider2D& collider) { return collider.native; }

void PhysicsWorld2D::Add(Collider2D& collider) {
    // A second registration would leave two records for one component.
    if (collider.native) return;
    State2D& s = S();
    auto n = std::make_unique<Collider2DNative>();
    n->collider = &collider;
    collider.native = n.get();
    s.colliders.push_back(std::move(n));
    // Builds the fixtures right away instead of waiting for the next sync.
    SyncCollider(*collider.native);
}

void PhysicsWorld2D::Remove(Collider2D& collider) {
    Collider2DNative* n = collider.native;
    if (!n) return;
    State2D& s = S();
    // The body keeps living without these fixtures, so its mass has to be spread over what
    // remains.
    if (n->body) n->body->massDirty = true;
    DestroyFixtures(*n);
    collider.native = nullptr;
    // Forgetting the pairs here means that removing a collider sends no exit event to the other
    // side.
    std::erase_if(s.pairs, [&](const auto& entry) {
        return entry.second.a.Get() == &collider || entry.second.b.Get() == &collider;
    });
    // Frees the record `n` points to, so it has to come after the last use of it.
    std::erase_if(s.colliders, [&](const auto& c) { return c.get() == n; });
}

void PhysicsWorld2D::Rebuild(Collider2D& collider) {
    if (!collider.native) return;
    collider.native->dirty = true;
    SyncCollider(*collider.native);
}

Rigidbody2D* PhysicsWorld2D::AttachedBody(const Collider2D& collider) {
    if (collider.native) {
        // A transform write or a change of bodies may have given the collider another host since
        // the last sync.
        Sync2D();
        return collider.native->body ? collider.native->body->rigidbody : nullptr;
    }
    // An unregistered collider has no stored host, so the hierarchy is searched directly.
    Body2DNative* body = FindBody(collider);
    return body ? body->rigidbody : nullptr;
}

void PhysicsWorld2D::Add(Rigidbody2D& rigidbody) {
    if (rigidbody.native) return;
    State2D& s = S();
    auto b = std::make_unique<Body2DNative>();
    b->rigidbody = &rigidbody;
    b2BodyDef def;
    // Only a starting value; `ApplyBodySettings` puts the real type in place below.
    def.type = b2_dynamicBody;
    b2Transform pose = PlanePose(rigidbody.GetTransform());
    def.position = pose.p;
    def.angle = pose.q.GetAngle();
    b->body = s.world.CreateBody(&def);
    // The body is created at the transform's current pose, so the next sync has no reason to
    // teleport it.
    b->version = rigidbody.GetTransform().WorldVersion();
    rigidbody.native = b.get();
    ApplyBodySettings(*b);
    s.bodies.push_back(std::move(b));
    // Colliders on this object and below may sit on static bodies of their own or on a body higher
    // up; the next sync moves them over if this one is nearest.
    ResyncBelow(rigidbody.Object());
}

void PhysicsWorld2D::Remove(Rigidbody2D& rigidbody) {
    Body2DNative* b = rigidbody.native;
    if (!b) return;
    State2D& s = S();
    // Detaches the colliders before the body goes, because destroying it frees their fixtures and
    // would leave dangling pointers in the lists. Marked dirty, they find a body higher up or get
    // a static one at the next sync.
    for (auto& n : s.colliders)
        if (n->body == b) {
            n->fixtures.clear(); // they go with the body
            n->body = nullptr;
            n->dirty = true;
        }
    s.world.DestroyBody(b->body);
    rigidbody.native = nullptr;
    std::erase_if(s.bodies, [&](const auto& x) { return x.get() == b; });
    ResyncBelow(rigidbody.Object());
}

void PhysicsWorld2D::Refresh(Rigidbody2D& rigidbody) {
    if (Body2DNative* b = rigidbody.native) ApplyBodySettings(*b);
}

// Body state

Vector2 PhysicsWorld2D::Velocity(const Rigidbody2D& rigidbody) {
    return rigidbody.native ? FromB2(rigidbody.native->body->GetLinearVelocity()) : Vector2{};
}

void PhysicsWorld2D::SetVelocity(Rigidbody2D& rigidbody, Vector2 value) {
    if (Body2DNative* b = rigidbody.native) b->body->SetLinearVelocity(ToB2(value));
}

float PhysicsWorld2D::AngularVelocity(const Rigidbody2D& rigidbody) {
    // Box2D counts in radians a second, so a spin of pi reads as 180.
    return rigidbody.native ? rigidbody.native->body->GetAngularVelocity() * Degrees : 0.0f;
}

void PhysicsWorld2D::SetAngularVelocity(Rigidbody2D& rigidbody, float degreesPerSecond) {
    if (Body2DNative* b = rigidbody.native) b->body->SetAngularVelocity(degreesPerSecond / Degrees);
}

Vector2 PhysicsWorld2D::Position(const Rigidbody2D& rigidbody) {
    // Without a simulated body the transform is the only source of a position.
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
    // Box2D's angle doesn't wrap while the body spins, so two full turns read as 720 until a
    // transform write sets it anew.
    return rigidbody.native->body->GetAngle() * Degrees;
}

void PhysicsWorld2D::SetPose(Rigidbody2D& rigidbody, Vector2 position, float degrees) {
    if (Body2DNative* b = rigidbody.native) {
        // Settles an earlier transform write first. Left pending, it would make the next sync
        // teleport the body away from the pose set here.
        Sync2D();
        b->body->SetTransform(ToB2(position), degrees / Degrees);
        // `AfterStep` skips sleeping bodies, so the body must be awake for the new pose to reach
        // its transform.
        b->body->SetAwake(true);
    }
}

void PhysicsWorld2D::MoveTo(Rigidbody2D& rigidbody, Vector2 position) {
    // Only stored; `BeforeStep` carries it out. A second call before the step replaces the first.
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
    // Pose, mass and centre must be current, since they decide how much the push moves and turns
    // the body.
    Sync2D();
    // A push through the centre of mass causes no turning.
    b2Vec2 at = atPoint ? ToB2(point) : b->body->GetWorldCenter();
    // An impulse changes the velocity at once: 10 on a mass of 2 adds 5. A force waits for the
    // step and is spread over it: 10 on a mass of 2 for 0.02 s adds 0.1.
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
    // An impulse changes the spin at once, while a torque is held until the next step. Either one
    // wakes the body.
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

// Settings and queries

Vector2 Physics2D::Gravity() { return S().gravity; }

void Physics2D::SetGravity(Vector2 value) {
    // A NaN or infinite gravity would spread into the velocity and position of the bodies it pulls
    // on.
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        Log::Error(fmt::format("Physics2D: a gravity that is not finite ({}, {}) was refused", value.x, value.y));
        return;
    }
    S().gravity = value;
    S().world.SetGravity(ToB2(value));
    // Box2D doesn't move sleeping bodies, so one at rest would ignore the new gravity until
    // something touched it.
    for (auto& b : S().bodies)
        b->body->SetAwake(true);
}

bool Physics2D::QueriesHitTriggers() { return S().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool value) { S().queriesHitTriggers = value; }
void Physics2D::SyncTransforms() { Sync2D(); }

namespace {

bool Passes(const Collider2D& c, bool triggers, int layerMask) {
    if (c.IsTrigger() && !triggers) return false;
    // Looks at the layer's bit in the mask. `DefaultRaycastLayers` has bit 2 cleared, so layer 2
    // fails, and `AllLayers` has the full 32 bits set. The shift needs a layer from 0 to 31.
    return (static_cast<uint32_t>(layerMask) >> c.Object().Layer()) & 1u;
}

/// Adds a collider to the caller's buffer once.
void Collect(Collider2D* collider, std::span<Collider2D*> results, int& count) {
    // A collider made of several fixtures may be found several times. Once the buffer is full,
    // further colliders are dropped.
    for (int i = 0; i < count; ++i)
        if (results[static_cast<size_t>(i)] == collider) return;
    if (count < static_cast<int>(results.size())) results[static_cast<size_t>(count++)] = collider;
}

/// Calls back for every fixture whose box meets the given box.
template <class F>
void ForEachFixtureIn(const b2AABB& box, F&& visit) {
    struct Callback final : b2QueryCallback {
        F* visit;
        bool ReportFixture(b2Fixture* fixture) override {
            (*visit)(*fixture);
            // True keeps the query going; false would end it at this fixture.
            return true;
        }
    } callback;
    callback.visit = &visit;
    S().world.QueryAABB(&callback, box);
}

// Finds candidates by box, then tests the real shapes. `self` is left out of the result and may be
// null to leave out nobody. The count never exceeds the size of the buffer.
int OverlapShape(const b2Shape& shape, const b2Transform& pose, const Collider2D* self, bool triggers, int layerMask,
                 std::span<Collider2D*> results) {
    b2AABB box;
    shape.ComputeAABB(&box, pose, 0);
    int count = 0;
    ForEachFixtureIn(box, [&](b2Fixture& fixture) {
        Collider2DNative* n = OwnerOf(&fixture);
        if (!n || n->collider == self || !Passes(*n->collider, triggers, layerMask)) return;
        if (b2TestOverlap(&shape, 0, fixture.GetShape(), 0, pose, fixture.GetBody()->GetTransform()))
            Collect(n->collider, results, count);
    });
    return count;
}

/// A copy of a fixture's shape without the skin that the solver keeps around polygons: queries measure true
/// outlines.
struct BareShape {
    b2PolygonShape polygon;
    b2CircleShape circle;
    // Points into this same object, so a copied `BareShape` would still refer to the original's
    // members.
    const b2Shape* shape = nullptr;

    explicit BareShape(const b2Shape& source) {
        if (source.GetType() == b2Shape::e_polygon) {
            polygon = static_cast<const b2PolygonShape&>(source);
            polygon.m_radius = 0;
            shape = &polygon;
        } else {
            // `BuildFixtures` makes only polygons and circles, so what isn't a polygon is a
            // circle.
            circle = static_cast<const b2CircleShape&>(source);
            shape = &circle;
        }
    }
};

/// How deep two overlapping pieces go, from a contact manifold: the normal points from A toward B.
bool Penetration(const BareShape& a, const b2Transform& ta, const BareShape& b, const b2Transform& tb,
                 ColliderDistance2D& result) {
    b2Manifold manifold;
    bool aCircle = a.shape == &a.circle, bCircle = b.shape == &b.circle;
    bool flipped = false;
    if (aCircle && bCircle)
        b2CollideCircles(&manifold, &a.circle, ta, &b.circle, tb);
    else if (!aCircle && bCircle)
        b2CollidePolygonAndCircle(&manifold, &a.polygon, ta, &b.circle, tb);
    else if (aCircle && !bCircle) {
        // Box2D's test takes the polygon first. The roles are swapped here, and `flipped` records
        // that the normal must be turned back.
        b2CollidePolygonAndCircle(&manifold, &b.polygon, tb, &a.circle, ta);
        flipped = true;
    } else
        b2CollidePolygons(&manifold, &a.polygon, ta, &b.polygon, tb);
    if (manifold.pointCount == 0) return false;
    b2WorldManifold world;
    if (flipped)
        world.Initialize(&manifold, tb, b.shape->m_radius, ta, a.shape->m_radius);
    else
        world.Initialize(&manifold, ta, a.shape->m_radius, tb, b.shape->m_radius);
    // From here on the normal points from A toward B in each of the cases.
    b2Vec2 normal = flipped ? -world.normal : world.normal;
    // The smallest separation is the deepest point: of -0.1 and -0.3 the second is chosen.
    int deepest = 0;
    for (int i = 1; i < manifold.pointCount; ++i)
        if (world.separations[i] < world.separations[deepest]) deepest = i;
    float separation = world.separations[deepest];
    // Merely touching is not an overlap; `Distance` then measures the pair as separate pieces.
    if (separation >= 0) return false;
    b2Vec2 mid = world.points[deepest];
    result.isValid = true;
    result.isOverlapped = true;
    result.distance = separation;
    result.normal = FromB2(-normal);
    // The manifold point lies midway between the two surfaces. With separation -0.2, normal (1, 0)
    // and the midpoint at 0, pointA is at x = 0.1 and pointB at -0.1. The reported normal is (-1,
    // 0), so pointA = pointB + normal * distance holds here as it does for separate colliders.
    result.pointA = FromB2(mid - 0.5f * separation * normal);
    result.pointB = FromB2(mid + 0.5f * separation * normal);
    return true;
}

} // namespace

int Physics2D::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                               std::span<Collider2D*> results) {
    Sync2D();
    Collider2DNative* self = PhysicsWorld2D::NativeOf(collider);
    if (!self) return 0;
    // Without a layer mask in the filter, no layer is excluded.
    int layerMask = filter.useLayerMask ? filter.layerMask : AllLayers;
    int count = 0;
    for (b2Fixture* mine : self->fixtures) {
        // `OverlapShape` fills its buffer from the start, so each fixture gets a scratch buffer
        // and `Collect` merges it into the caller's without duplicates. One fixture can contribute
        // at most 64 colliders.
        std::array<Collider2D*, 64> found{};
        int n = OverlapShape(*mine->GetShape(), mine->GetBody()->GetTransform(), &collider, filter.useTriggers,
                             layerMask, std::span<Collider2D*>(found));
        for (int i = 0; i < n; ++i)
            Collect(found[static_cast<size_t>(i)], results, count);
    }
    return count;
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    Collider2D* first = nullptr;
    // With room for one result, this returns the first collider the query meets, not the nearest.
    return OverlapCircleNonAlloc(point, radius, std::span<Collider2D*>(&first, 1), layerMask) > 0 ? first : nullptr;
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results, int layerMask) {
    Sync2D();
    b2CircleShape circle;
    // A negative radius counts as zero.
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform pose(ToB2(point), b2Rot(0));
    return OverlapShape(circle, pose, nullptr, S().queriesHitTriggers, layerMask, results);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    Sync2D();
    b2AABB box;
    box.lowerBound = box.upperBound = ToB2(point);
    Collider2D* found = nullptr;
    ForEachFixtureIn(box, [&](b2Fixture& fixture) {
        Collider2DNative* n = OwnerOf(&fixture);
        // Keeps the first match; the query runs on, but later fixtures are ignored.
        if (found || !n || !Passes(*n->collider, S().queriesHitTriggers, layerMask)) return;
        if (fixture.TestPoint(ToB2(point))) found = n->collider;
    });
    return found;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    // A full buffer gives way to nearer hits, so a buffer of one ends up with the nearest.
    RaycastNonAlloc(origin, direction, std::span<RaycastHit2D>(&hit, 1), distance, layerMask);
    return hit;
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                               int layerMask) {
    struct Callback final : b2RayCastCallback {
        std::span<RaycastHit2D> results;
        int count = 0;
        float length = 0;
        bool triggers = true;
        int layerMask = -1;
        b2Vec2 origin;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2DNative* n = OwnerOf(fixture);
            // Returning -1 tells Box2D to ignore this fixture and carry on along the ray.
            if (!n || !Passes(*n->collider, triggers, layerMask)) return -1;
            RaycastHit2D hit;
            hit.point = FromB2(point);
            hit.normal = FromB2(normal);
            hit.fraction = fraction;
            // A fraction of 0.25 on a ray of length 8 is a distance of 2.
            hit.distance = fraction * length;
            hit.collider = *n->collider;
            hit.rigidbody = n->body ? n->body->rigidbody : nullptr;
            Add(hit);
            // Returning 1 leaves the ray at full length. Box2D reports fixtures in no fixed order,
            // so the ray can't be cut short while several hits are wanted.
            return 1;
        }
        void Add(const RaycastHit2D& hit) {
            for (int i = 0; i < count; ++i) {
                RaycastHit2D& kept = results[static_cast<size_t>(i)];
                // One entry for each collider: a nearer hit on another of its fixtures replaces
                // the old one.
                if (kept.collider != hit.collider) continue;
                if (hit.fraction < kept.fraction) kept = hit;
                return;
            }
            if (count < static_cast<int>(results.size())) {
                results[static_cast<size_t>(count++)] = hit;
                return;
            }
            // A full buffer keeps the nearest hits.
            auto farthest = std::max_element(results.begin(), results.end(),
                                             [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
            // With 0.2 and 0.5 kept, a hit at 0.3 replaces 0.5 and one at 0.7 is dropped.
            if (hit.fraction < farthest->fraction) *farthest = hit;
        }
    };
    Sync2D();
    Vector2 unit = direction.Normalized();
    // Written as a negated comparison so that a NaN distance is refused too. An empty buffer must
    // stop here, because `Add` would look for its farthest entry.
    if (unit.SqrMagnitude() == 0 || !(distance > 0) || results.empty()) return 0;
    Callback callback;
    callback.results = results;
    // The default distance is close to the largest float, and an end point that far away would
    // overflow Box2D's arithmetic.
    callback.length = std::min(distance, 1e7f);
    callback.triggers = S().queriesHitTriggers;
    callback.layerMask = layerMask;
    b2Vec2 from = ToB2(origin);
    b2Vec2 to = ToB2(origin + unit * callback.length);
    // A ray that starts inside a collider hits it at once; Box2D's ray only meets outlines from outside.
    b2AABB start;
    start.lowerBound = start.upperBound = from;
    ForEachFixtureIn(start, [&](b2Fixture& fixture) {
        Collider2DNative* n = OwnerOf(&fixture);
        if (!n || !Passes(*n->collider, callback.triggers, layerMask) || !fixture.TestPoint(from)) return;
        RaycastHit2D hit;
        // Fraction and distance stay 0, so this hit sorts first and the ray cast below can't
        // replace it. The normal points back along the ray, since no outline was crossed.
        hit.point = origin;
        hit.normal = -unit;
        hit.collider = *n->collider;
        hit.rigidbody = n->body ? n->body->rigidbody : nullptr;
        callback.Add(hit);
    });
    S().world.RayCast(&callback, from, to);
    // Only the filled part is sorted; entries past `count` are left alone.
    std::sort(results.begin(), results.begin() + callback.count,
              [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
    return callback.count;
}

ColliderDistance2D Physics2D::Distance(const Collider2D& a, const Collider2D& b) {
    Sync2D();
    ColliderDistance2D best;
    Collider2DNative* na = PhysicsWorld2D::NativeOf(a);
    Collider2DNative* nb = PhysicsWorld2D::NativeOf(b);
    // These cases return `best` untouched, with `isValid` false.
    if (!na || !nb || na->fixtures.empty() || nb->fixtures.empty() || na == nb) return best;
    for (b2Fixture* fa : na->fixtures) {
        for (b2Fixture* fb : nb->fixtures) {
            BareShape sa(*fa->GetShape()), sb(*fb->GetShape());
            b2Transform ta = fa->GetBody()->GetTransform(), tb = fb->GetBody()->GetTransform();
            ColliderDistance2D candidate;
            if (b2TestOverlap(sa.shape, 0, sb.shape, 0, ta, tb) && Penetration(sa, ta, sb, tb, candidate)) {
                // The deepest overlap wins. Its distance is negative, so it also displaces a gap
                // found earlier: gaps of 2 and 0.5 with an overlap of -0.1 give -0.1.
                if (!best.isValid || candidate.distance < best.distance) best = candidate;
                continue;
            }
            b2DistanceInput input;
            input.proxyA.Set(sa.shape, 0);
            input.proxyB.Set(sb.shape, 0);
            input.transformA = ta;
            input.transformB = tb;
            // Counts a circle's radius as part of its shape. For polygons it adds nothing, because
            // `BareShape` has set their radius to 0.
            input.useRadii = true;
            b2SimplexCache cache;
            // A count of zero makes the search start fresh instead of from an earlier result.
            cache.count = 0;
            b2DistanceOutput output;
            b2Distance(&output, &cache, &input);
            // Once any pieces overlap, gaps between others no longer matter; until then only a
            // smaller gap replaces the best.
            if (best.isValid && (best.isOverlapped || output.distance >= best.distance)) continue;
            best.isValid = true;
            best.isOverlapped = false;
            best.distance = output.distance;
            best.pointA = FromB2(output.pointA);
            best.pointB = FromB2(output.pointB);
            best.normal = (best.pointA - best.pointB).Normalized();
        }
    }
    return best;
}

} // namespace engine
