/*
 * Answers overlap, raycast and distance questions about the 2D colliders. The geometric queries
 * first call Sync2D, so that transforms changed since the last step are seen, then let Box2D's
 * broad phase name candidate fixtures and test the exact shapes. A fixture leads back to its
 * collider through OwnerOf, and since one collider may own several fixtures, results are merged
 * per collider. Result buffers belong to the caller and are never grown.
 */
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/core/log.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/physics/2d/world/simulation_2d.h"
#include "engine/scene/scene_object.h"

namespace engine {

using namespace detail;

Vector2 Physics2D::Gravity() { return Sim2D().gravity; }

// The value is kept twice, in the state for Gravity() and in the Box2D world for the solver, so
// both must be written together.
void Physics2D::SetGravity(Vector2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        Log::Error(fmt::format("Physics2D: a gravity that is not finite ({}, {}) was refused", value.x, value.y));
        return;
    }
    Sim2D().gravity = value;
    Sim2D().world.SetGravity(ToB2(value));
    // Box2D does not integrate sleeping bodies, so without this a resting body would ignore the
    // new gravity until something else woke it.
    for (auto& b : Sim2D().bodies)
        b->body->SetAwake(true);
}

bool Physics2D::QueriesHitTriggers() { return Sim2D().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool value) { Sim2D().queriesHitTriggers = value; }
void Physics2D::SyncTransforms() { Sync2D(); }

namespace {

// The mask holds one bit per layer: 5 is binary 101, so layers 0 and 2 pass and layer 1 does not.
// The cast to unsigned makes the shift bring in zeros for a negative mask such as -1, which lets
// every layer through.
bool Passes(const Collider2D& c, bool triggers, int layerMask) {
    if (c.IsTrigger() && !triggers) return false;
    return (static_cast<uint32_t>(layerMask) >> c.Object().Layer()) & 1u;
}

/// Adds a collider to the caller's buffer once.
void Collect(Collider2D* collider, std::span<Collider2D*> results, int& count) {
    // A collider made of several polygons is reported once per fixture, so the entries so far are
    // searched first. Once the buffer is full, further colliders are dropped and count stays at
    // its size.
    for (int i = 0; i < count; ++i)
        if (results[static_cast<size_t>(i)] == collider) return;
    if (count < static_cast<int>(results.size())) results[static_cast<size_t>(count++)] = collider;
}

/// Calls back for every fixture whose box meets the given box.
template <class F>
void ForEachFixtureIn(const b2AABB& box, F&& visit) {
    // Box2D keeps slightly enlarged boxes in its broad phase, so a fixture reported here may still
    // lie outside the box. Callers must test the real shape themselves.
    struct Callback final : b2QueryCallback {
        F* visit;
        bool ReportFixture(b2Fixture* fixture) override {
            (*visit)(*fixture);
            // True asks for the next fixture; the search cannot be ended early from visit.
            return true;
        }
    } callback;
    callback.visit = &visit;
    Sim2D().world.QueryAABB(&callback, box);
}

// Finds the distinct colliders that overlap a shape at the given pose and returns how many were
// written. A null self excludes nothing; otherwise only that collider is left out, while others on
// the same body still count.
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
    // Points at a member of this same object, so a copied BareShape would still point into the one
    // it was copied from. Pass it by reference.
    const b2Shape* shape = nullptr;

    explicit BareShape(const b2Shape& source) {
        if (source.GetType() == b2Shape::e_polygon) {
            polygon = static_cast<const b2PolygonShape&>(source);
            // Only polygons lose their radius, as it is just the skin; a circle's radius is its
            // real size and is kept below.
            polygon.m_radius = 0;
            shape = &polygon;
        } else {
            circle = static_cast<const b2CircleShape&>(source);
            shape = &circle;
        }
    }
};

/// How deep two overlapping pieces go, from a contact manifold: the normal points from A toward B.
bool Penetration(const BareShape& a, const b2Transform& ta, const BareShape& b, const b2Transform& tb,
                 ColliderDistance2D& result) {
    b2Manifold manifold;
    // Tells the shape kinds apart by which member the pointer refers to. BuildFixtures creates
    // only polygons and circles, so the four branches cover all pairs.
    bool aCircle = a.shape == &a.circle, bCircle = b.shape == &b.circle;
    bool flipped = false;
    if (aCircle && bCircle)
        b2CollideCircles(&manifold, &a.circle, ta, &b.circle, tb);
    else if (!aCircle && bCircle)
        b2CollidePolygonAndCircle(&manifold, &a.polygon, ta, &b.circle, tb);
    else if (aCircle && !bCircle) {
        // Box2D offers this test with the polygon first only, so A and B trade places. The world
        // manifold must then be built in the same swapped order, and its normal is negated to
        // point from A toward B again.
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
    b2Vec2 normal = flipped ? -world.normal : world.normal;
    // Two polygons may touch at two points. Separations are negative inside, so the smallest is
    // the deepest: -0.3 wins over -0.1.
    int deepest = 0;
    for (int i = 1; i < manifold.pointCount; ++i)
        if (world.separations[i] < world.separations[deepest]) deepest = i;
    float separation = world.separations[deepest];
    // Shapes that merely touch or lie apart are left to the caller's distance test.
    if (separation >= 0) return false;
    b2Vec2 mid = world.points[deepest];
    result.isValid = true;
    result.isOverlapped = true;
    result.distance = separation;
    result.normal = FromB2(-normal);
    // The manifold point lies midway between both surfaces. With a separation of -0.2 and a normal
    // of (1, 0), A's surface point is 0.1 to the right of it and B's 0.1 to the left, which puts
    // them 0.2 apart.
    result.pointA = FromB2(mid - 0.5f * separation * normal);
    result.pointB = FromB2(mid + 0.5f * separation * normal);
    return true;
}

} // namespace

int Physics2D::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                               std::span<Collider2D*> results) {
    Sync2D();
    Collider2DNative* self = PhysicsWorld2D::NativeOf(collider);
    // A collider that is not registered has no fixtures and overlaps nothing.
    if (!self) return 0;
    int layerMask = filter.useLayerMask ? filter.layerMask : AllLayers;
    int count = 0;
    for (b2Fixture* mine : self->fixtures) {
        // Each piece gathers into its own list of up to 64 colliders, and Collect then merges the
        // lists, so a neighbour touched by two pieces is counted once.
        std::array<Collider2D*, 64> found{};
        int n = OverlapShape(*mine->GetShape(), mine->GetBody()->GetTransform(), &collider, filter.useTriggers,
                             layerMask, std::span<Collider2D*>(found));
        for (int i = 0; i < n; ++i)
            Collect(found[static_cast<size_t>(i)], results, count);
    }
    return count;
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    // A buffer of one keeps the first collider the broad phase reports, which need not be the
    // nearest.
    Collider2D* first = nullptr;
    return OverlapCircleNonAlloc(point, radius, std::span<Collider2D*>(&first, 1), layerMask) > 0 ? first : nullptr;
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results, int layerMask) {
    Sync2D();
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform pose(ToB2(point), b2Rot(0));
    return OverlapShape(circle, pose, nullptr, Sim2D().queriesHitTriggers, layerMask, results);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    Sync2D();
    b2AABB box;
    box.lowerBound = box.upperBound = ToB2(point);
    Collider2D* found = nullptr;
    ForEachFixtureIn(box, [&](b2Fixture& fixture) {
        Collider2DNative* n = OwnerOf(&fixture);
        // The search runs on after a match, so later fixtures are skipped here and the first match
        // stands.
        if (found || !n || !Passes(*n->collider, Sim2D().queriesHitTriggers, layerMask)) return;
        if (fixture.TestPoint(ToB2(point))) found = n->collider;
    });
    return found;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    // With no hit the result stays as default constructed, so its collider is unset.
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
            // To Box2D, -1 means to ignore this fixture and carry on with the ray at its full
            // length.
            if (!n || !Passes(*n->collider, triggers, layerMask)) return -1;
            RaycastHit2D hit;
            hit.point = FromB2(point);
            hit.normal = FromB2(normal);
            hit.fraction = fraction;
            // The fraction runs from 0 to 1 along the ray: 0.25 of a ray 10 long is a hit at
            // distance 2.5.
            hit.distance = fraction * length;
            hit.collider = *n->collider;
            hit.rigidbody = n->body ? n->body->rigidbody : nullptr;
            Add(hit);
            // Returning 1 leaves the ray unclipped. Fixtures arrive in no particular order, so
            // each one is collected and sorting waits until the end.
            return 1;
        }
        // Keeps one hit per collider, the nearest one. With a full buffer of two holding fractions
        // 0.2 and 0.6, a new collider at 0.4 replaces the 0.6. The buffer must not be empty, or
        // the search for the farthest would have no element to return; the caller checks that.
        void Add(const RaycastHit2D& hit) {
            for (int i = 0; i < count; ++i) {
                RaycastHit2D& kept = results[static_cast<size_t>(i)];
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
            if (hit.fraction < farthest->fraction) *farthest = hit;
        }
    };
    Sync2D();
    Vector2 unit = direction.Normalized();
    // A zero direction has no line to follow, and the negated comparison also turns away a NaN
    // distance.
    if (unit.SqrMagnitude() == 0 || !(distance > 0) || results.empty()) return 0;
    Callback callback;
    callback.results = results;
    // The cap gives an infinite distance a finite end point; infinity times a zero component of
    // unit would be NaN.
    callback.length = std::min(distance, 1e7f);
    callback.triggers = Sim2D().queriesHitTriggers;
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
        hit.point = origin;
        hit.normal = -unit;
        hit.collider = *n->collider;
        hit.rigidbody = n->body ? n->body->rigidbody : nullptr;
        // Goes through Add like any other hit, so a collider of several pieces around the origin
        // still gives one entry. Fraction and distance keep their defaults.
        callback.Add(hit);
    });
    Sim2D().world.RayCast(&callback, from, to);
    // Sorts only the filled part; entries past count are left as the caller passed them.
    std::sort(results.begin(), results.begin() + callback.count,
              [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
    return callback.count;
}

ColliderDistance2D Physics2D::Distance(const Collider2D& a, const Collider2D& b) {
    Sync2D();
    ColliderDistance2D best;
    Collider2DNative* na = PhysicsWorld2D::NativeOf(a);
    Collider2DNative* nb = PhysicsWorld2D::NativeOf(b);
    // An unregistered or shapeless collider, or one measured against itself, gives a result whose
    // isValid is not set here.
    if (!na || !nb || na->fixtures.empty() || nb->fixtures.empty() || na == nb) return best;
    for (b2Fixture* fa : na->fixtures) {
        for (b2Fixture* fb : nb->fixtures) {
            BareShape sa(*fa->GetShape()), sb(*fb->GetShape());
            b2Transform ta = fa->GetBody()->GetTransform(), tb = fb->GetBody()->GetTransform();
            ColliderDistance2D candidate;
            if (b2TestOverlap(sa.shape, 0, sb.shape, 0, ta, tb) && Penetration(sa, ta, sb, tb, candidate)) {
                // Overlaps have negative distances, so this one comparison prefers any overlap to
                // a gap and the deeper of two overlaps.
                if (!best.isValid || candidate.distance < best.distance) best = candidate;
                continue;
            }
            b2DistanceInput input;
            input.proxyA.Set(sa.shape, 0);
            input.proxyB.Set(sb.shape, 0);
            input.transformA = ta;
            input.transformB = tb;
            input.useRadii = true;
            b2SimplexCache cache;
            // b2Distance reads the cache as a starting guess, so its count must be zero on a first
            // call.
            cache.count = 0;
            b2DistanceOutput output;
            b2Distance(&output, &cache, &input);
            // A gap never replaces an overlap, and among gaps only a strictly smaller one wins.
            if (best.isValid && (best.isOverlapped || output.distance >= best.distance)) continue;
            best.isValid = true;
            best.isOverlapped = false;
            best.distance = output.distance;
            best.pointA = FromB2(output.pointA);
            best.pointB = FromB2(output.pointB);
            // Points from B toward A, the same direction that Penetration gives for overlaps.
            best.normal = (best.pointA - best.pointB).Normalized();
        }
    }
    return best;
}

} // namespace engine
