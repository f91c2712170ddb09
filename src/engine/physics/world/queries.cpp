/*
 * Answers ray, sweep, overlap and penetration questions against the physics world. A cast goes
 * through CastAim::Aim, which checks and stores the request, then through a library test whose
 * callback filters objects first and colliders after, and ends in a HitBuffer that writes straight
 * into the caller's memory. Overlaps follow the same two-stage filter but write collider pointers.
 * The sphere and box used as query shapes belong to the shared simulation state and are resized on
 * each use, so a reference to one holds its size only until the next query of that kind. The
 * public functions mostly pick a shape and a buffer mode and forward.
 */
#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btTransformUtil.h>
#include <algorithm>
#include <span>

#include "engine/physics/physics.h"
#include "engine/physics/world/simulation.h"
#include "engine/scene/scene_object.h"

namespace engine {

using namespace detail;

namespace {

// Global defers to the simulation's setting at the time of the query; of the other values, only
// Report lets triggers in.
bool ReportsTriggers(QueryTriggers triggers) {
    if (triggers == QueryTriggers::Global) return Sim().settings.queriesHitTriggers;
    return triggers == QueryTriggers::Report;
}

/// Whether a query with this mask and trigger option may see the collider.
bool Admits(const ColliderNative& n, int layerMask, bool triggers) {
    // The mask holds one bit a layer. With mask 5 (binary 101), layer 2 gives 5 >> 2 = 1 and
    // passes, while layer 1 gives 5 >> 1 = 2, whose lowest bit is 0, and fails. A mask of -1
    // passes layers 0 to 31; a layer outside that range would make the shift undefined.
    if (n.collider->IsTrigger() && !triggers) return false;
    return (static_cast<uint32_t>(layerMask) >> n.collider->Object().Layer()) & 1u;
}

/// Whether any part of the object might pass; the exact test is per collider.
bool MayAdmit(const btCollisionObject* object, int layerMask, bool triggers) {
    // One admitted part lets the whole object through, so a callback that uses this as its first
    // filter must still call Admits on the part that was really hit.
    if (const ColliderNative* own = OwnerCollider(object)) return Admits(*own, layerMask, triggers);
    if (const BodyNative* body = OwnerBody(object)) {
        for (const ColliderNative* part : body->parts)
            if (Admits(*part, layerMask, triggers)) return true;
    }
    // An object that belongs to neither a collider nor a body is invisible to queries.
    return false;
}

/// A buffer of hits with one entry a collider, the nearest kept.
struct HitBuffer {
    // Borrowed from the caller, who must keep it alive for the whole query; its size is the limit
    // on the number of hits.
    std::span<RaycastHit> hits;
    // Entries written so far. Slots from here on still hold whatever the caller left in them.
    int count = 0;
    // Set for single-hit queries. It needs at least one slot in hits, since Add writes hits[0]
    // without looking at the size.
    bool keepNearestOnly = false;

    void Add(const RaycastHit& hit) {
        if (keepNearestOnly) {
            // The test for count 0 makes the first hit replace whatever the caller's struct held,
            // so an old distance in it cannot win. On a tie the earlier hit stays.
            if (count == 0 || hit.distance < hits[0].distance) hits[0] = hit;
            count = 1;
            return;
        }
        // Entries stay in the order in which their colliders were first found, not sorted by
        // distance. With two slots holding A at 5 and B at 3, a hit on A at 2 replaces A's entry,
        // but a hit on C at 1 finds no room.
        for (int i = 0; i < count; ++i) {
            if (hits[static_cast<size_t>(i)].collider != hit.collider) continue;
            if (hit.distance < hits[static_cast<size_t>(i)].distance) hits[static_cast<size_t>(i)] = hit;
            return;
        }
        // When the buffer is full, a new collider is dropped even if it is nearer than those
        // already held.
        if (count < static_cast<int>(hits.size())) hits[static_cast<size_t>(count++)] = hit;
    }
};

// The distance must already be in world units; callers turn the library's 0 to 1 fraction into it
// by multiplying with the cast's length. The rigidbody is null for a collider without a body.
RaycastHit MakeHit(const ColliderNative& n, Vector3 point, Vector3 normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = *n.collider;
    hit.rigidbody = n.body ? n.body->rigidbody : nullptr;
    return hit;
}

/// Where a ray or sweep goes and what it may see.
struct CastAim {
    btVector3 from, to;
    // Length of the segment after capping. Hit fractions are relative to this, not to the
    // maxDistance that was asked for.
    float length = 0;
    int layerMask = -1;
    bool triggers = true;
    // Not owned; it has to outlive the cast that fills it.
    HitBuffer* buffer = nullptr;

    /// False when there is nowhere to go: a zero direction or no distance.
    bool Aim(Vector3 origin, Vector3 direction, float maxDistance, int mask, QueryTriggers option, HitBuffer& hits) {
        // Runs before anything else, so that CastRay, Sweep and SweepMeetsBody all catch up before
        // they touch the world.
        CatchUp();
        Vector3 unit = direction.Normalized();
        // Written as a negated comparison so that a NaN distance is refused along with zero and
        // negative ones.
        if (unit.SqrMagnitude() == 0 || !(maxDistance > 0)) return false;
        // The cap keeps the end point finite. With an infinite maxDistance and direction (0, 0,
        // 2), the unit is (0, 0, 1) and the end lies 1e7 along z; without the cap, zero times
        // infinity would put NaN into x and y.
        length = std::min(maxDistance, 1e7f);
        from = ToBt(origin);
        to = ToBt(origin + unit * length);
        layerMask = mask;
        // The Global option is resolved once here, so the callbacks work with a plain bool for the
        // whole query.
        triggers = ReportsTriggers(option);
        buffer = &hits;
        return true;
    }

    bool Admitted(btBroadphaseProxy* proxy) const {
        return MayAdmit(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask, triggers);
    }
};

/// Whether a ray from the point may hit none of the object's colliders: each holds the point, or is not admitted.
/// A probe cast from inside its own body's collider meets that body first; the finer test would find it only to
/// drop it. Only an object whose box in the broad phase holds the point is asked; any other is tested as usual.
bool HoldsOrigin(const btBroadphaseProxy& proxy, Vector3 origin, int layerMask, bool triggers) {
    // The cheap box test comes first, so ContainsPoint is asked only of the few objects around the
    // origin.
    for (int axis = 0; axis < 3; ++axis)
        if (origin[axis] < proxy.m_aabbMin[axis] || origin[axis] > proxy.m_aabbMax[axis]) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    // A mesh is never taken to hold the point, so a ray that starts within a mesh can still hit
    // its triangles.
    auto holds = [&](const ColliderNative& n) {
        return !Admits(n, layerMask, triggers) ||
               (n.shapeOf.kind != ColliderShape::Kind::Mesh && n.collider->ContainsPoint(origin));
    };
    if (const ColliderNative* own = OwnerCollider(object)) return holds(*own);
    const BodyNative* body = OwnerBody(object);
    // Every part has to be out of reach. A single admitted part that does not hold the origin
    // keeps the body in the ray test, and addSingleResult then drops the parts that do hold it.
    return body && std::all_of(body->parts.begin(), body->parts.end(),
                               [&](const ColliderNative* part) { return holds(*part); });
}

int CastRay(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggers triggers,
            HitBuffer& buffer) {
    // Being a CastAim itself, the callback has the segment, the filter and the buffer at hand when
    // results arrive; Aim has to succeed before the ray is cast.
    struct Callback final : btCollisionWorld::RayResultCallback, CastAim {
        Vector3 origin;
        // Replaces the library's own group and mask check, so collision filter groups have no say
        // in queries; only layers and the trigger option do.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return Admitted(proxy) && !HoldsOrigin(*proxy, origin, layerMask, triggers);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool) override {
            int index = -1;
            // For a convex child of a compound shape the library puts the child's number in
            // m_triangleIndex, for a triangle mesh the triangle's. That is why the index is used
            // to find a part only when the object belongs to a body.
            if (result.m_localShapeInfo) index = result.m_localShapeInfo->m_triangleIndex;
            const btCollisionObject* object = result.m_collisionObject;
            ColliderNative* n = PartOf(object, OwnerBody(object) ? index : -1);
            // Returning 1 without touching m_closestHitFraction rejects the hit and leaves the
            // whole ray open, so a collider behind this one can still be found.
            if (!n || !Admits(*n, layerMask, triggers)) return 1.0f;
            // A collider that holds the ray's origin is not hit from inside.
            if (n->shapeOf.kind != ColliderShape::Kind::Mesh && n->collider->ContainsPoint(origin)) return 1.0f;
            // The point is worked out on the full segment: with a length of 50, a fraction of 0.2
            // gives a point and a distance 10 units from the origin.
            btVector3 point = from.lerp(to, result.m_hitFraction);
            RaycastHit hit =
                MakeHit(*n, FromBt(point), FromBt(result.m_hitNormalLocal.normalized()), result.m_hitFraction * length);
            if (n->shapeOf.kind == ColliderShape::Kind::Mesh && result.m_localShapeInfo)
                hit.triangleIndex = result.m_localShapeInfo->m_triangleIndex;
            buffer->Add(hit);
            // In nearest mode the shrinking fraction lets the library pass over anything farther
            // away. In the other mode it must stay as it is, or colliders behind the first hit
            // would go missing from the results.
            m_closestHitFraction =
                buffer->keepNearestOnly ? std::min(m_closestHitFraction, result.m_hitFraction) : m_closestHitFraction;
            m_collisionObject = object;
            return m_closestHitFraction;
        }
    };
    Callback callback;
    if (!callback.Aim(origin, direction, maxDistance, layerMask, triggers, buffer)) return 0;
    // Can only be set after Aim has filled in the start point; needsCollision and addSingleResult
    // both compare against it.
    callback.origin = FromBt(callback.from);
    // Chooses the library's sub-simplex cast against convex shapes. As the only flag set, it
    // leaves back-face filtering off, so a triangle can be hit from either side.
    callback.m_flags = btTriangleRaycastCallback::kF_UseSubSimplexConvexCastRaytest;
    Sim().world.rayTest(callback.from, callback.to, callback);
    return buffer.count;
}

// Only translates the shape: the same rotation is used at both ends. The shape is borrowed for the
// length of the call.
int Sweep(const btConvexShape& shape, Vector3 origin, Quaternion orientation, Vector3 direction, float maxDistance,
          int layerMask, QueryTriggers triggers, HitBuffer& buffer) {
    struct Callback final : btCollisionWorld::ConvexResultCallback, CastAim {
        bool needsCollision(btBroadphaseProxy* proxy) const override { return Admitted(proxy); }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
            // Same double meaning of the index as in CastRay: a part's number is only looked for
            // when the object belongs to a body.
            int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            const btCollisionObject* object = result.m_hitCollisionObject;
            ColliderNative* n = PartOf(object, OwnerBody(object) ? index : -1);
            if (!n || !Admits(*n, layerMask, triggers)) return 1.0f;
            // A shape that starts inside a collider does not hit it.
            if (result.m_hitFraction <= 0) return 1.0f;
            // The touch point comes from the library, as the fraction only tells how far the
            // shape's centre travelled. A sphere of radius 1 swept 10 units along x from 0 toward
            // a wall at x = 5 stops at fraction 0.4: the distance is 4, while the point lies at x
            // = 5.
            RaycastHit hit = MakeHit(*n, FromBt(result.m_hitPointLocal), FromBt(result.m_hitNormalLocal.normalized()),
                                     result.m_hitFraction * length);
            buffer->Add(hit);
            // Narrowing happens in nearest mode only, so that a query for many hits also gets the
            // colliders farther along.
            if (buffer->keepNearestOnly) m_closestHitFraction = std::min(m_closestHitFraction, result.m_hitFraction);
            return m_closestHitFraction;
        }
    };
    Callback callback;
    if (!callback.Aim(origin, direction, maxDistance, layerMask, triggers, buffer)) return 0;
    btQuaternion rotation = ToBt(orientation.Normalized());
    Sim().world.convexSweepTest(&shape, btTransform(rotation, callback.from), btTransform(rotation, callback.to),
                                callback);
    return buffer.count;
}

/// Whether the sweep's broad phase hands an object of a body other than `ignored` to its finer tests: the library's
/// own call, with the bounds and the ray that its sweep works them out with, so that it meets the same objects.
bool SweepMeetsBody(const btConvexShape& shape, Vector3 origin, Quaternion orientation, Vector3 direction,
                    float maxDistance, const Rigidbody* ignored, int layerMask, QueryTriggers triggers) {
    // Works on broad phase boxes alone, with no exact shape test. A true result therefore means
    // that a body may be hit, not that it will be.
    struct Callback final : btBroadphaseRayCallback {
        const Rigidbody* ignored = nullptr;
        int layerMask = -1;
        bool triggers = true;
        bool met = false;

        bool process(const btBroadphaseProxy* proxy) override {
            // Once set, met stays set, and the short circuit spares the filter work for any object
            // still handed over afterwards.
            met = met || IsOtherBody(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return !met;
        }
        bool IsOtherBody(const btCollisionObject* object) const {
            if (!MayAdmit(object, layerMask, triggers)) return false;
            // Colliders without a body do not count, so static scenery alone leaves the answer
            // false.
            if (const ColliderNative* own = OwnerCollider(object)) return own->body && own->body->rigidbody != ignored;
            const BodyNative* body = OwnerBody(object);
            return body && body->rigidbody != ignored;
        }
    };
    // Aim needs a buffer to point to, but no hit is ever written here.
    HitBuffer unused;
    CastAim aim;
    if (!aim.Aim(origin, direction, maxDistance, layerMask, triggers, unused)) return false;
    btQuaternion rotation = ToBt(orientation.Normalized());
    btVector3 linear, angular;
    // Over a time of 1 the velocity equals the movement. As both ends share one rotation, the
    // angular part comes out as zero.
    btTransformUtil::calculateVelocity(btTransform(rotation, aim.from), btTransform(rotation, aim.to), 1, linear,
                                       angular);
    btVector3 boundsMin, boundsMax;
    // The box is taken around the frame's origin with no linear velocity, so it covers only the
    // rotated shape. The movement is supplied by the ray, and the broad phase widens its boxes by
    // these bounds.
    shape.calculateTemporalAabb(btTransform(rotation), btVector3(0, 0, 0), angular, 1, boundsMin, boundsMax);

    Callback callback;
    callback.ignored = ignored;
    callback.layerMask = aim.layerMask;
    callback.triggers = aim.triggers;
    btVector3 way = aim.to - aim.from;
    // A movement too short to normalize gets a zero direction instead of a division by zero;
    // m_lambda_max then becomes 0 as well.
    btVector3 unit = way.fuzzyZero() ? btVector3(0, 0, 0) : way.normalized();
    for (int i = 0; i < 3; ++i) {
        // An axis without movement gets a huge value in place of 1 / 0. For a way of (0, 0, -4)
        // the unit is (0, 0, -1), the inverse is huge in x and y and -1 in z, only the z sign is
        // set, and m_lambda_max is 4.
        callback.m_rayDirectionInverse[i] = unit[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / unit[i];
        callback.m_signs[i] = callback.m_rayDirectionInverse[i] < 0;
    }
    callback.m_lambda_max = unit.dot(way);
    Sim().broadphase.rayTest(aim.from, aim.to, callback, boundsMin, boundsMax);
    return callback.met;
}

/// Colliders whose true shape overlaps the query shape, each once.
int Overlap(btCollisionShape& shape, Vector3 center, Quaternion orientation, int layerMask, QueryTriggers triggers,
            std::span<Collider*> results) {
    // Nothing here depends on the returned value, so each path returns 0 whether the point was
    // used or not.
    struct Callback final : btCollisionWorld::ContactResultCallback {
        int layerMask = -1;
        bool triggers = true;
        std::span<Collider*> results;
        int count = 0;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return MayAdmit(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask, triggers);
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper* other, int, int index) override {
            // Positive distances are gaps. Shapes that exactly touch, at distance 0, count as
            // overlapping.
            if (point.getDistance() > 0) return 0;
            ColliderNative* n = PartOf(other->getCollisionObject(), index);
            if (!n || !Admits(*n, layerMask, triggers)) return 0;
            // One collider can give several contact points, so it is looked up before it is added.
            for (int i = 0; i < count; ++i)
                if (results[static_cast<size_t>(i)] == n->collider) return 0;
            // When the span is full, further colliders are neither stored nor counted, so the
            // result never exceeds the size of the span.
            if (count < static_cast<int>(results.size())) results[static_cast<size_t>(count++)] = n->collider;
            return 0;
        }
    };
    CatchUp();
    // A temporary object that is never added to the world; it only lends the query shape a pose
    // for the test.
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(btTransform(ToBt(orientation.Normalized()), ToBt(center)));
    Callback callback;
    callback.layerMask = layerMask;
    callback.triggers = ReportsTriggers(triggers);
    callback.results = results;
    callback.m_closestDistanceThreshold = 0;
    Sim().world.contactTest(&query, callback);
    return callback.count;
}

// Negative radii become 0. The returned sphere is shared, so the next call changes the size of any
// reference still held.
btSphereShape& QuerySphere(float radius) {
    btSphereShape& sphere = Sim().querySphere;
    float r = std::max(radius, 0.0f);
    sphere.setUnscaledRadius(r);
    return sphere;
}

// Negative extents are taken by their absolute value. Like the query sphere, this box is shared
// and resized by the next call.
btBoxShape& QueryBox(Vector3 halfExtents) {
    btBoxShape& box = Sim().queryBox;
    Vector3 half = Abs(halfExtents);
    // Has to come before the dimensions: a box shape reworks its stored dimensions when its margin
    // changes, which would alter freshly set ones.
    box.setMargin(0);
    box.setImplicitShapeDimensions(ToBt(half));
    box.setSafeMargin(ToBt(half));
    return box;
}

// Most colliders that RaycastAll and OverlapSphere can return. Anything found beyond that is
// dropped without notice.
constexpr size_t AllocatingCapacity = 256;

} // namespace

// Tests this one collider only, with no regard to layers or the trigger option. On false, hit is
// left as it was.
bool PhysicsWorld::RaycastCollider(const Collider& collider, Vector3 origin, Vector3 direction, float maxDistance,
                                   RaycastHit& hit) {
    CatchUp();
    ColliderNative* n = NativeOf(collider);
    Vector3 unit = direction.Normalized();
    if (!n || !n->shape || unit.SqrMagnitude() == 0 || !(maxDistance > 0)) return false;
    // Same rule as in CastRay: a collider that holds the origin is not hit from inside, unless it
    // is a mesh.
    if (n->shapeOf.kind != ColliderShape::Kind::Mesh && collider.ContainsPoint(origin)) return false;
    float length = std::min(maxDistance, 1e7f);
    btVector3 from = ToBt(origin), to = ToBt(origin + unit * length);
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    // Places the collider's shape in a temporary object, so the ray is tested directly against it,
    // without the broad phase and without other colliders in the way.
    btCollisionObject probe;
    probe.setCollisionShape(n->shape.get());
    probe.setWorldTransform(ShapePose(*n));
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &probe, n->shape.get(),
                                    probe.getWorldTransform(), callback);
    if (!callback.hasHit()) return false;
    hit = MakeHit(*n, FromBt(callback.m_hitPointWorld), FromBt(callback.m_hitNormalWorld.normalized()),
                  callback.m_closestHitFraction * length);
    return true;
}

// A cheap test to run ahead of a sphere cast: false means that the broad phase offers no admitted
// body other than the ignored one.
bool PhysicsWorld::SphereCastMayHitBody(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                        const Rigidbody* ignored, int layerMask, QueryTriggers triggers) {
    return SweepMeetsBody(QuerySphere(radius), origin, Quaternion::Identity(), direction, maxDistance, ignored,
                          layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggers triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
    // Treats the caller's single hit as a buffer of one slot in nearest mode. If nothing is hit,
    // it keeps its old contents.
    HitBuffer buffer{std::span<RaycastHit>(&hit, 1), 0, true};
    return CastRay(origin, direction, maxDistance, layerMask, triggers, buffer) > 0;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggers triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits(AllocatingCapacity);
    // The vector is created at full capacity to serve as the buffer, then cut down to the hits
    // written. They are not sorted by distance.
    hits.resize(static_cast<size_t>(RaycastNonAlloc(ray, hits, maxDistance, layerMask, triggers)));
    return hits;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggers triggers) {
    return RaycastNonAlloc(ray.origin, ray.direction, results, maxDistance, layerMask, triggers);
}

// Returns the number of entries written, one a collider. An empty span gives 0 even if the ray
// meets something.
int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results, float maxDistance,
                             int layerMask, QueryTriggers triggers) {
    HitBuffer buffer{results, 0, false};
    return CastRay(origin, direction, maxDistance, layerMask, triggers, buffer);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggers triggers) {
    HitBuffer buffer{std::span<RaycastHit>(&hit, 1), 0, true};
    // Orientation makes no difference to a sphere, so the identity is passed. The hit's distance
    // is the travel of the centre.
    return Sweep(QuerySphere(radius), origin, Quaternion::Identity(), direction, maxDistance, layerMask, triggers,
                 buffer) > 0;
}

int Physics::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                float maxDistance, int layerMask, QueryTriggers triggers) {
    HitBuffer buffer{results, 0, false};
    return Sweep(QuerySphere(radius), origin, Quaternion::Identity(), direction, maxDistance, layerMask, triggers,
                 buffer);
}

bool Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit, Quaternion orientation,
                      float maxDistance, int layerMask, QueryTriggers triggers) {
    // One slot in nearest mode, so of all boxes met only the hit with the shortest travel reaches
    // the caller.
    HitBuffer buffer{std::span<RaycastHit>(&hit, 1), 0, true};
    return Sweep(QueryBox(halfExtents), center, orientation, direction, maxDistance, layerMask, triggers, buffer) > 0;
}

int Physics::BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> results,
                             Quaternion orientation, float maxDistance, int layerMask, QueryTriggers triggers) {
    HitBuffer buffer{results, 0, false};
    return Sweep(QueryBox(halfExtents), center, orientation, direction, maxDistance, layerMask, triggers, buffer);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggers triggers) {
    std::vector<Collider*> found(AllocatingCapacity);
    // found is both the buffer and the result, so it must keep its full size until the call has
    // returned the count.
    found.resize(static_cast<size_t>(OverlapSphereNonAlloc(center, radius, found, layerMask, triggers)));
    return found;
}

int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggers triggers) {
    return Overlap(QuerySphere(radius), center, Quaternion::Identity(), layerMask, triggers, results);
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation, int layerMask, QueryTriggers triggers) {
    return Overlap(QueryBox(halfExtents), center, orientation, layerMask, triggers, results);
}

bool Physics::CheckSphere(Vector3 center, float radius, int layerMask, QueryTriggers triggers) {
    // One slot is enough for a yes or no answer; the pointer itself is thrown away.
    Collider* first = nullptr;
    return OverlapSphereNonAlloc(center, radius, std::span<Collider*>(&first, 1), layerMask, triggers) > 0;
}

// Tests the two colliders at the given poses rather than where they stand, without layer or
// trigger filtering. Moving a by direction times distance pushes it out of b at the deepest point.
bool Physics::ComputePenetration(const Collider& a, Vector3 positionA, Quaternion rotationA, const Collider& b,
                                 Vector3 positionB, Quaternion rotationB, Vector3& direction, float& distance) {
    struct Callback final : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* first = nullptr;
        float depth = 0;
        btVector3 push{0, 0, 0};
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Depth is the negated distance, and only a larger one replaces the last. Distances
            // 0.02, -0.1 and -0.3 give -0.02, which is skipped, then 0.1, then 0.3, which is kept
            // together with its normal.
            float d = -point.getDistance();
            if (d <= depth) return 0;
            depth = d;
            // The normal points from object 1 toward object 0.
            push = wrap0->getCollisionObject() == first ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
            return 0;
        }
    };
    // Cleared before any early return, so a false result comes with a zero direction and distance.
    direction = {};
    distance = 0;
    CatchUp();
    ColliderNative* na = PhysicsWorld::NativeOf(a);
    ColliderNative* nb = PhysicsWorld::NativeOf(b);
    if (!na || !nb || !na->shape || !nb->shape) return false;
    btCollisionObject objectA, objectB;
    objectA.setCollisionShape(na->shape.get());
    objectA.setWorldTransform(ShapePose(*na, positionA, rotationA.Normalized()));
    objectB.setCollisionShape(nb->shape.get());
    objectB.setWorldTransform(ShapePose(*nb, positionB, rotationB.Normalized()));
    Callback callback;
    callback.first = &objectA;
    callback.m_closestDistanceThreshold = 0;
    Sim().world.contactPairTest(&objectA, &objectB, callback);
    // Shapes that merely touch have no depth and count as apart. The check also keeps the zero
    // push vector from being normalized below.
    if (callback.depth <= 0) return false;
    direction = FromBt(callback.push.normalized());
    distance = callback.depth;
    return true;
}

// ClosestPoint on the collider works at its current pose, so the point is carried from the asked
// pose into the current one and the answer is carried back.
Vector3 Physics::ClosestPoint(Vector3 point, const Collider& collider, Vector3 position, Quaternion rotation) {
    Transform& t = collider.GetTransform();
    // Seen from the collider's own frame, the point moves the other way.
    Quaternion turn = t.Rotation() * Quaternion::Inverse(rotation.Normalized());
    Vector3 moved = t.Position() + turn * (point - position);
    Vector3 closest = collider.ClosestPoint(moved);
    // Undoes the mapping. With no rotation, a box of half extent 1 standing at x = 10, an asked
    // position of 0 and a point at x = 3, the moved point is 13, the closest is 11, and the result
    // is 1.
    return position + Quaternion::Inverse(turn) * (closest - t.Position());
}

} // namespace engine
