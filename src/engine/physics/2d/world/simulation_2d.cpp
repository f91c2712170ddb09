/*
 * Keeps the Box2D world in line with the scene's transforms and components. Sync2D compares stored
 * transform versions with the current ones and works only on what changed: colliders through
 * SyncCollider, which rebuilds fixtures when their host, scale or place on the host differs, then
 * bodies through TeleportBody and ApplyMass. Colliders go first because rebuilding them marks the
 * mass of their body as stale. A collider with no registered body on its object or above gets a
 * static body of its own.
 */
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/run.h"
#include "engine/physics/2d/world/simulation_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine::detail {

namespace {

constexpr float MinimumArea = 1e-6f; ///< Square units below which a piece has collapsed.

RunLocal<State2D> state;

} // namespace

State2D& Sim2D() { return state.Get(); }

State2D::State2D() {
    // Box2D then zeroes the summed forces after a step, so a force added once acts for one step
    // only.
    world.SetAutoClearForces(true);
    World::AddStageHook(Stage::Simulate, [] { Step2D(); });
    World::AddStageHook(Stage::AfterSimulate, [] { Deliver2D(); });
}

Collider2DNative* OwnerOf(const b2Fixture* fixture) {
    // The library keeps a fixture's owner as a number.
    uintptr_t owner = const_cast<b2Fixture*>(fixture)->GetUserData().pointer;
    // Reverses the cast that BuildFixtures makes when it stores the record's address, and gives
    // null for a fixture whose number is 0.
    return reinterpret_cast<Collider2DNative*>(owner); // NOLINT(performance-no-int-to-ptr)
}

// Walks from the collider's own object up through its parents, so the nearest registered body
// wins. Disabled bodies have no record and are passed over.
Body2DNative* FindBody(const Collider2D& collider) {
    for (const SceneObject* o = &collider.Object(); o; o = o->Parent())
        for (const auto& component : o->Components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(component.get()); rb && PhysicsWorld2D::NativeOf(*rb))
                return PhysicsWorld2D::NativeOf(*rb);
    return nullptr;
}

void DestroyFixtures(Collider2DNative& n) {
    // Fixtures go before the static body, since destroying that body would free them as well.
    // Clearing the list and the pointer makes a second call do nothing.
    for (b2Fixture* fixture : n.fixtures)
        fixture->GetBody()->DestroyFixture(fixture);
    n.fixtures.clear();
    if (n.own) Sim2D().world.DestroyBody(n.own);
    n.own = nullptr;
}

/// Sets the body's mass to the one asked for, spread as the fixtures' areas are.
void ApplyMass(Body2DNative& b) {
    b2Body& body = *b.body;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        f->SetDensity(1.0f);
    // With a density of 1 the computed mass equals the total area, and SetDensity alone does not
    // update it.
    body.ResetMassData();
    if (body.GetType() != b2_dynamicBody) return;
    b2MassData data;
    body.GetMassData(&data);
    float mass = b.rigidbody->Mass();
    // An area of 4 and a mass of 2 give a share of 0.5, which halves the rotational inertia and
    // leaves the centre where the shapes put it.
    float share = data.mass > 0 ? mass / data.mass : 0.0f;
    if (share > 0) {
        data.I *= share;
    } else {
        data.center = b2Vec2(0, 0);
        // Without any area there is nothing to scale. Half the mass is the inertia of a solid disc
        // of radius 1, which still lets the body turn.
        data.I = mass * 0.5f;
    }
    data.mass = mass;
    body.SetMassData(&data);
    b.massDirty = false;
}

/// Builds the collider's fixtures on its host: its body, or a static body of its own.
void BuildFixtures(Collider2DNative& n) {
    State2D& s = Sim2D();
    DestroyFixtures(n);
    Collider2D& c = *n.collider;
    const Transform& t = c.GetTransform();
    n.scale = t.LossyScale();
    b2Body* host = nullptr;
    b2Transform hostPose;
    if (n.body) {
        host = n.body->body;
        // Taken from the transform and not from the Box2D body, which Sync2D may not have moved
        // yet.
        hostPose = PlanePose(n.body->rigidbody->GetTransform());
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        hostPose = PlanePose(t);
        def.position = hostPose.p;
        def.angle = hostPose.q.GetAngle();
        host = n.own = s.world.CreateBody(&def);
    }
    // The collider's pose as seen from the host: host at (2, 0) and collider at (5, 1), both
    // unturned, give (3, 1). SyncCollider compares against it to see whether the collider has
    // shifted on its body.
    n.relative = b2MulT(hostPose, PlanePose(t));
    // Points go through the whole transform, scale and tilt included, and then into the host's frame.
    auto toHost = [&](Vector2 local) {
        Vector3 world = t.TransformPoint(Vector3(local));
        return b2MulT(hostPose, b2Vec2(world.x, world.y));
    };
    b2FixtureDef def;
    def.isSensor = c.IsTrigger();
    def.density = 1.0f;
    def.friction = 0.4f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&n);
    float radius = c.CircleRadius();
    if (radius > 0) {
        // A circle cannot become an ellipse, so the larger axis counts, without its sign: radius
        // 0.5 at scale (2, -3) gives 1.5.
        float r = radius * std::max(std::fabs(n.scale.x), std::fabs(n.scale.y));
        if (r <= b2_linearSlop) return;
        b2CircleShape circle;
        circle.m_radius = r;
        circle.m_p = toHost(c.Offset());
        // CreateFixture clones the shape, so a local one is enough.
        def.shape = &circle;
        n.fixtures.push_back(host->CreateFixture(&def));
    }
    for (const auto& piece : c.Polygons()) {
        if (piece.size() < 3 || piece.size() > b2_maxPolygonVertices) continue;
        b2Vec2 points[b2_maxPolygonVertices];
        float area = 0;
        for (size_t i = 0; i < piece.size(); ++i)
            points[i] = toHost(piece[i]);
        for (size_t i = 0; i < piece.size(); ++i)
            area += b2Cross(points[i], points[(i + 1) % piece.size()]);
        if (std::fabs(area) * 0.5f < MinimumArea) continue;
        b2PolygonShape polygon;
        polygon.Set(points, static_cast<int32>(piece.size()));
        def.shape = &polygon;
        n.fixtures.push_back(host->CreateFixture(&def));
    }
    if (n.body) n.body->massDirty = true;
    n.dirty = false;
}

void SyncCollider(Collider2DNative& n) {
    Collider2D& c = *n.collider;
    const Transform& t = c.GetTransform();
    Body2DNative* body = FindBody(c);
    // Compares squared lengths, so 1e-12 stands for a change of 1e-6.
    bool rescaled = (t.LossyScale() - n.scale).SqrMagnitude() > 1e-12f;
    if (body != n.body || n.dirty || rescaled) {
        // The body being left loses this collider's area; BuildFixtures marks the new one.
        if (n.body) n.body->massDirty = true;
        n.body = body;
        BuildFixtures(n);
    } else if (n.own) {
        b2Transform pose = PlanePose(t);
        // A static host holds only this collider, so moving it replaces a rebuild.
        n.own->SetTransform(pose.p, pose.q.GetAngle());
    } else if (n.body) {
        b2Transform relative = b2MulT(PlanePose(n.body->rigidbody->GetTransform()), PlanePose(t));
        // A collider carried along by its body keeps the same relative pose and needs nothing. The
        // fixtures are rebuilt only if it has moved on the body by more than 1e-5 or turned by
        // more than 1e-6 radians.
        if (b2DistanceSquared(relative.p, n.relative.p) > 1e-10f ||
            std::fabs(relative.q.GetAngle() - n.relative.q.GetAngle()) > 1e-6f)
            BuildFixtures(n);
    }
    n.version = t.WorldVersion();
}

void TeleportBody(Body2DNative& b) {
    b2Transform pose = PlanePose(b.rigidbody->GetTransform());
    b.body->SetTransform(pose.p, pose.q.GetAngle());
    b.body->SetAwake(true);
    // Marks this transform as taken over; otherwise each sync would reset the body to it.
    b.version = b.rigidbody->GetTransform().WorldVersion();
}

void Sync2D() {
    State2D& s = Sim2D();
    for (auto& n : s.colliders)
        if (n->dirty || n->version != n->collider->GetTransform().WorldVersion()) SyncCollider(*n);
    for (auto& b : s.bodies) {
        if (b->version != b->rigidbody->GetTransform().WorldVersion()) TeleportBody(*b);
        // Runs after the collider loop, so every mass marked stale there is corrected within the
        // same call.
        if (b->massDirty) ApplyMass(*b);
    }
}

void ApplyBodySettings(Body2DNative& b) {
    Rigidbody2D& rb = *b.rigidbody;
    b2Body& body = *b.body;
    b2BodyType type = rb.BodyType() == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                      : rb.BodyType() == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                    : b2_staticBody;
    body.SetType(type);
    body.SetGravityScale(rb.GravityScale());
    body.SetLinearDamping(0);
    body.SetAngularDamping(0);
    body.SetFixedRotation(rb.LockRotation());
    b.massDirty = true;
    // SetType and SetFixedRotation make Box2D recompute the mass from the fixtures, so the mass
    // asked for has to be applied after them.
    ApplyMass(b);
}

} // namespace engine::detail
