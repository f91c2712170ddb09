/*
 * Runs 3D raycasts, casts and overlaps, filters their results, and works out how far a sphere must
 * move to leave what it overlaps. Raycasts and box casts share one hit buffer and overlaps share
 * another, so a result still in a buffer lasts until the next query of that kind. Filters and
 * callbacks run while those buffers are being read and must not start a query that writes to the
 * same one. ComputeContacts has its own buffer and hands its colliders to ComputeBackout.
 * EnumerateRigidbodies stands apart and gathers bodies under a transform.
 */
#include "physics/queries/physics_util.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "foundation/scene/game_object_extensions.h"
#include "foundation/scene/transform_search.h"

namespace octolane::PhysicsUtil {

using engine::Collider;
using engine::Physics;
using engine::QueryTriggers;
using engine::RaycastHit;
using engine::Rigidbody;
using engine::Vector3;

namespace {

struct Buffers {
    std::array<Collider*, BufferSize> results{};
    std::array<RaycastHit, BufferSize> raycastsHits{};
    /// The contact solver's own, so that its callbacks may run the other queries.
    std::array<Collider*, BufferSize> contacts{};
};

engine::RunLocal<Buffers> buffers;

// The limit is on the squared length, so a push shorter than about 0.00001 counts as none.
bool IsZero(Vector3 v) { return v.SqrMagnitude() < 1e-10f; }

// The vector gives both direction and reach: (0, -3, 0) looks 3 units down.
int Cast(Vector3 origin, Vector3 lengthedDirection, int layerMask, QueryTriggers queryTrigger) {
    return Physics::RaycastNonAlloc(origin, lengthedDirection, buffers->raycastsHits, lengthedDirection.Magnitude(),
                                    layerMask, queryTrigger);
}

/// Where the collider really is: its transform's pose, which the engine's shapes are offset from.
struct Pose {
    Vector3 position;
    engine::Quaternion rotation;
};

Pose PoseOf(const Collider& collider) {
    const engine::Transform& transform = collider.GetTransform();
    return {transform.Position(), transform.Rotation()};
}

} // namespace

// This is a view of the whole overlap buffer and carries no count. OverlapSphere, CheckSphere and
// OverlapBox overwrite it.
std::span<Collider*> Results() { return buffers->results; }

bool Raycast(Vector3 origin, Vector3 lengthedDirection, std::span<RaycastHit>& hits, int& hitCount, HitFilter filter,
             int layerMask, QueryTriggers queryTrigger) {
    hitCount = Cast(origin, lengthedDirection, layerMask, queryTrigger);
    std::array<RaycastHit, BufferSize>& buffer = buffers->raycastsHits;
    if (filter) {
        // Refused hits are swapped behind the passing ones without allocating. The index does not
        // advance after a swap, because the entry brought in is still untested: with A, B, C and B
        // refused, C moves to index 1, the count drops to 2, and C is tested next. The order of
        // the hits is not kept.
        for (int i = 0; i < hitCount;) {
            if (filter(buffer[i])) {
                ++i;
                continue;
            }
            std::swap(buffer[i], buffer[hitCount - 1]);
            --hitCount;
        }
    }
    // The span covers the whole buffer, so entries from `hitCount` on are refused or left over and
    // must not be read.
    hits = buffer;
    return hitCount > 0;
}

bool Raycast(Vector3 origin, Vector3 lengthedDirection, HitFilter filter, HitCallback onCollision, int layerMask,
             QueryTriggers queryTrigger) {
    int count = Cast(origin, lengthedDirection, layerMask, queryTrigger);
    for (int i = 0; i < count; ++i) {
        const RaycastHit& hit = buffers->raycastsHits[i];
        // Stops at the first passing hit in buffer order, so the callback runs at most once.
        if (filter && !filter(hit)) continue;
        if (onCollision) onCollision(hit);
        return true;
    }
    return false;
}

bool Raycast(const engine::Ray& ray, float distance, HitFilter filter, HitCallback onCollision, int layerMask,
             QueryTriggers queryTrigger) {
    int count = Physics::RaycastNonAlloc(ray, buffers->raycastsHits, distance, layerMask, queryTrigger);
    for (int i = 0; i < count; ++i) {
        const RaycastHit& hit = buffers->raycastsHits[i];
        // Unlike the overload above, this one goes on through all hits and calls back for each
        // that passes. The return value counts hits before the filter, so it is true even if the
        // filter refused them all.
        if ((!filter || filter(hit)) && onCollision) onCollision(hit);
    }
    return count > 0;
}

bool Raycast(std::span<const engine::Ray> rays, float distance, HitFilter filter, RayHitCallback onCollision) {
    int total = 0;
    for (const engine::Ray& ray : rays) {
        // The buffer is refilled for each ray, so a ray's hits are handled before the next is
        // cast. The total also counts refused hits.
        int count = Physics::RaycastNonAlloc(ray, buffers->raycastsHits, distance);
        total += count;
        for (int i = 0; i < count; ++i) {
            const RaycastHit& hit = buffers->raycastsHits[i];
            if ((!filter || filter(hit)) && onCollision) onCollision(ray, hit);
        }
    }
    return total > 0;
}

bool SphereCastForBody(Vector3 origin, float radius, Vector3 direction, float distance, const Rigidbody& ignored,
                       RaycastHit& hit, int layerMask, QueryTriggers queryTrigger) {
    // This check can end the query before the full sphere cast is made.
    if (!engine::PhysicsWorld::SphereCastMayHitBody(origin, radius, direction, distance, &ignored, layerMask,
                                                    queryTrigger))
        return false;
    // Just the one hit that SphereCast reports is judged. If it belongs to `ignored` or has no
    // rigidbody the answer is false, even if another body lies further along.
    return Physics::SphereCast(origin, radius, direction, hit, distance, layerMask, queryTrigger) && hit.rigidbody &&
           hit.rigidbody.Get() != &ignored;
}

std::vector<RaycastHit> BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, engine::Quaternion orientation,
                                float distance, HitFilter filter, QueryTriggers queryTriggerOption) {
    int count = Physics::BoxCastNonAlloc(center, halfExtents, direction, buffers->raycastsHits, orientation, distance,
                                         Physics::AllLayers, queryTriggerOption);
    // Passing hits are copied out, so the returned vector stays valid after the shared buffer is
    // reused.
    std::vector<RaycastHit> passed;
    for (int i = 0; i < count; ++i)
        if (!filter || filter(buffers->raycastsHits[i])) passed.push_back(buffers->raycastsHits[i]);
    return passed;
}

void OverlapSphere(std::vector<Collider*>& result, Vector3 center, float radius, ColliderFilter filter,
                   QueryTriggers queryTriggerOption) {
    // The caller's vector is emptied first, so earlier contents never mix with the new ones, and
    // its capacity can serve again.
    result.clear();
    int count =
        Physics::OverlapSphereNonAlloc(center, radius, buffers->results, Physics::AllLayers, queryTriggerOption);
    for (int i = 0; i < count; ++i)
        if (!filter || filter(*buffers->results[i])) result.push_back(buffers->results[i]);
}

bool CheckSphere(Vector3 center, float radius, ColliderFilter filter, QueryTriggers queryTriggerOption) {
    // The vector is kept between calls so that repeated checks can reuse its capacity. Clearing it
    // at the end leaves no collider pointers behind. The filter must not call CheckSphere itself,
    // since both calls would fill this same vector.
    static engine::RunLocal<std::vector<Collider*>> checkSphereColliders;
    std::vector<Collider*>& colliders = *checkSphereColliders;
    OverlapSphere(colliders, center, radius, filter, queryTriggerOption);
    bool found = !colliders.empty();
    colliders.clear();
    return found;
}

std::vector<Collider*> OverlapBox(Vector3 center, Vector3 extents, engine::Quaternion orientation,
                                  ColliderFilter filter, QueryTriggers queryTriggerOption) {
    std::vector<Collider*> passed;
    // `extents` is the full size here and the engine takes half: (2, 4, 6) is passed on as (1, 2,
    // 3). BoxCast above takes half extents directly.
    int count = Physics::OverlapBoxNonAlloc(center, extents * 0.5f, buffers->results, orientation, AllLayersButLast,
                                            queryTriggerOption);
    for (int i = 0; i < count; ++i)
        if (!filter || filter(*buffers->results[i])) passed.push_back(buffers->results[i]);
    return passed;
}

bool ComputeContacts(Collider* collider, ContactsResult& contactsResult, BackoutDelegate onBackout,
                     ColliderFilter contactFilter) {
    // The result is reset before any early return, so a failed call leaves no contacts from an
    // earlier one.
    contactsResult = {};
    if (!collider) return false;
    auto* sphere = dynamic_cast<engine::SphereCollider*>(collider);
    if (!sphere) {
        engine::Log::Warning("Only sphere colliders are implemented at the moment for contacts", collider);
        return false;
    }
    const engine::Transform& transform = sphere->GetTransform();
    Vector3 scale = transform.LossyScale();
    // A sphere stays round under uneven scale, so the largest axis decides, and absolute values
    // keep mirrored axes from counting as small. Scale (1, -3, 2) with radius 0.5 gives a query
    // radius of 1.5.
    float largestScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    Vector3 center = transform.TransformPoint(sphere->Center());
    std::array<Collider*, BufferSize>& found = buffers->contacts;
    int count = Physics::OverlapSphereNonAlloc(center, sphere->Radius() * largestScale, found);
    for (int i = 0; i < count; ++i) {
        Collider* other = found[i];
        // The query can find the collider itself, which must not count as its own contact.
        if (other == collider || (contactFilter && !contactFilter(*other))) continue;
        contactsResult.collided.push_back(other);
    }
    if (contactsResult.collided.empty()) return false;

    contactsResult.hasContact = true;
    Vector3 normal;
    // Triggers are listed as contacts but do not push. Touching triggers alone therefore returns
    // true with a zero backout, and `onBackout` is not called.
    ComputeBackout(*collider, contactsResult.collided, contactsResult.backout, normal,
                   [](Collider& other) { return !other.IsTrigger(); });
    if (!IsZero(contactsResult.backout) && onBackout) onBackout(contactsResult.backout, normal);
    return true;
}

// Combines the separate pushes out of several colliders into one, measuring each from the same
// starting pose. Both outputs are zeroed first, so an empty list yields no push.
void ComputeBackout(Collider& collider, std::span<Collider* const> colliders, Vector3& backout, Vector3& normal,
                    ColliderFilter filter) {
    backout = Vector3::Zero();
    normal = Vector3::Zero();
    Pose pose = PoseOf(collider);
    for (Collider* other : colliders) {
        if (other == &collider || (filter && !filter(*other))) continue;
        Pose otherPose = PoseOf(*other);
        Vector3 direction;
        float distance = 0;
        if (!Physics::ComputePenetration(collider, pose.position, pose.rotation, *other, otherPose.position,
                                         otherPose.rotation, direction, distance))
            continue;
        Vector3 push = direction * distance;
        // The largest push on each axis wins instead of the sum. Two floor pieces that each push
        // up by 0.2 give 0.2, while a floor push (0, 0.2, 0) and a wall push (0.1, 0, 0) give
        // (0.1, 0.2, 0).
        for (int axis = 0; axis < 3; ++axis)
            if (std::abs(backout[axis]) < std::abs(push[axis])) backout[axis] = push[axis];
        // Directions are added without their distances, so a shallow contact turns the normal as
        // much as a deep one.
        normal += direction;
    }
    normal.Normalize();
}

// Depending on the option, takes the rigidbodies already there, or gets or creates one for each
// collider's object or for each transform found.
std::vector<Rigidbody*> EnumerateRigidbodies(engine::Transform& root, EnumerateRigidbodiesOption enumerateOption,
                                             AutoCreateRigidbodiesOption autoCreateOption) {
    bool recursive = enumerateOption == EnumerateRigidbodiesOption::Recursive;
    std::vector<Rigidbody*> bodies;
    switch (autoCreateOption) {
    case AutoCreateRigidbodiesOption::No:
        bodies = TransformExtensions::GetChilds<Rigidbody>(root, false, recursive);
        break;
    case AutoCreateRigidbodiesOption::CollidersOnly:
        // One entry is added per collider, so an object with two colliders appears twice in the
        // list.
        for (Collider* collider : TransformExtensions::GetChilds<Collider>(root, false, recursive))
            bodies.push_back(&GameObjectExtensions::GetOrCreateComponent<Rigidbody>(collider->Object()));
        break;
    case AutoCreateRigidbodiesOption::AnyGameObjects:
        for (engine::Transform* child : TransformExtensions::GetChilds<engine::Transform>(root, false, recursive))
            bodies.push_back(&GameObjectExtensions::GetOrCreateComponent<Rigidbody>(child->Object()));
        break;
    }
    return bodies;
}

} // namespace octolane::PhysicsUtil
