/*
 * Runs 2D overlaps and raycasts and passes what they find through an optional predicate. Overlaps
 * go in two steps: OverlapInto or CircleInto fills the shared result buffer and returns a count,
 * then Passing or FirstPassing reads that many entries. The second step must finish before another
 * overlap starts, since that would replace the entries. Raycasts keep their hits in a local array
 * instead. ComputeBackout takes colliders already gathered and reduces their separate pushes to
 * one vector.
 */
#include "physics/queries/physics_2d_util.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/scene/transform.h"

namespace octolane::Physics2DUtil {

using engine::Collider2D;
using engine::Vector2;

namespace {

struct Buffers {
    std::array<Collider2D*, BufferSize> result{};
    /// Filters nothing, but for its use triggers flag, which each collider overlap sets from its own argument.
    engine::ContactFilter2D cf = engine::ContactFilter2D::NoFilter();
};

engine::RunLocal<Buffers> buffers;

// A count equal to the buffer size is the only sign of overflow available here, so exactly 32
// colliders also give the warning.
void WarnWhenFull(int count, std::string_view query) {
    if (count == BufferSize)
        engine::Log::Warning(std::string(query) + " has filled its result buffer; colliders beyond it are lost");
}

int OverlapInto(const Collider2D& collider, bool useTriggers) {
    buffers->cf.useTriggers = useTriggers;
    int count = engine::Physics2D::OverlapCollider(collider, buffers->cf, buffers->result);
    WarnWhenFull(count, "Physics2D.OverlapCollider");
    return count;
}

int CircleInto(Vector2 center, float radius) {
    int count = engine::Physics2D::OverlapCircleNonAlloc(center, radius, buffers->result);
    WarnWhenFull(count, "Physics2D.OverlapCircleNonAlloc");
    return count;
}

// The filter is called while the shared buffer is still being read, so it must not run another
// overlap from this namespace. The returned vector is the caller's own and outlives the next
// query.
std::vector<Collider2D*> Passing(int count, Collider2DFilter filter) {
    std::vector<Collider2D*> passed;
    for (int i = 0; i < count; ++i)
        if (!filter || filter(*buffers->result[i])) passed.push_back(buffers->result[i]);
    return passed;
}

Collider2D* FirstPassing(int count, Collider2DFilter filter) {
    for (int i = 0; i < count; ++i)
        if (!filter || filter(*buffers->result[i])) return buffers->result[i];
    return nullptr;
}

// Compares the squared length, so vectors shorter than about 0.00001 count as zero.
bool IsZero(Vector2 v) { return v.SqrMagnitude() < 1e-10f; }

} // namespace

std::vector<Collider2D*> OverlapColliderAll(const Collider2D& collider, Collider2DFilter filter, bool useTriggers) {
    return Passing(OverlapInto(collider, useTriggers), filter);
}

Collider2D* OverlapCollider(const Collider2D& collider, Collider2DFilter filter, bool useTriggers) {
    return FirstPassing(OverlapInto(collider, useTriggers), filter);
}

std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, Collider2DFilter filter) {
    return Passing(CircleInto(center, radius), filter);
}

Collider2D* OverlapCircle(Vector2 center, float radius, Collider2DFilter filter) {
    return FirstPassing(CircleInto(center, radius), filter);
}

bool Raycast(Vector2 center, Vector2 direction, float length, engine::RaycastHit2D& hit, Collider2DFilter filter) {
    // Being local, this array is untouched by queries the filter may run. At most 8 hits are
    // examined, so a passing collider beyond them is not found.
    std::array<engine::RaycastHit2D, 8> hits{};
    int count = engine::Physics2D::RaycastNonAlloc(center, direction, hits, length);
    for (int i = 0; i < count; ++i) {
        Collider2D* collider = hits[i].collider.Get();
        // A filter needs a collider to judge, so a hit whose reference is empty is passed over.
        // Without a filter the first hit is taken as it is.
        if (filter && (!collider || !filter(*collider))) continue;
        hit = hits[i];
        return true;
    }
    hit = {};
    return false;
}

bool Raycast(const engine::CircleCollider2D& collider, Vector2 direction, engine::RaycastHit2D& hit,
             Collider2DFilter filter) {
    engine::Vector3 center = collider.GetBounds().center;
    float radius = collider.Radius();
    // Starts one radius behind the centre and runs for two. With centre (5, 0), radius 1 and
    // direction (1, 0) the ray goes from (4, 0) to (6, 0); the direction must have length 1 for
    // this to hold.
    Vector2 start = Vector2{center.x, center.y} - direction * radius;
    return Raycast(start, direction, 2 * radius, hit, filter);
}

Vector2 ComputeBackout(const Collider2D& collider, const std::vector<Collider2D*>& colliders) {
    Vector2 backout;
    for (Collider2D* other : colliders) {
        engine::ColliderDistance2D distance = engine::Physics2D::Distance(collider, *other);
        if (!distance.isValid || !distance.isOverlapped || IsZero(distance.normal)) continue;
        Vector2 push = distance.pointB - distance.pointA;
        // Each axis keeps the push of greatest size with its sign, and pushes are not added up.
        // From (0.3, -0.1) and (0.1, 0.4) comes (0.3, 0.4), so two colliders pushing the same way
        // do not push twice as far.
        if (std::abs(backout.x) < std::abs(push.x)) backout.x = push.x;
        if (std::abs(backout.y) < std::abs(push.y)) backout.y = push.y;
    }
    return backout;
}

} // namespace octolane::Physics2DUtil
