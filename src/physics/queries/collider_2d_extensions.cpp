/*
 * Picks random points in box and circle colliders and finds the point of a polygon's outline
 * nearest to a given point. The random pickers add a centred random shift to the base position, in
 * world or local space as the caller asks. The outline search works in the polygon's local space
 * and turns each better candidate back into world space. Its two shorter overloads forward to the
 * full one and drop the outputs their callers did not ask for.
 */
#include "physics/queries/collider_2d_extensions.h"

#include <algorithm>
#include <numbers>

#include "engine/scene/transform.h"
#include "foundation/random/random_sources.h"
#include "foundation/vectors/vector3_extensions.h"

namespace octolane {

using engine::Vector2;
using engine::Vector3;

namespace {

Vector3 Base(const engine::Collider2D& collider, PositionSpace space) {
    const engine::Transform& transform = collider.GetTransform();
    Vector3 base = space == PositionSpace::World ? transform.Position() : transform.LocalPosition();
    return base + Vector3(collider.Offset().x, collider.Offset().y, 0);
}

} // namespace

Vector3 CollidersExtensions::GetRandomPosition(const engine::BoxCollider2D& collider, PositionSpace space) {
    Vector2 size = collider.Size();
    // Drawing over the whole size and halving gives half a size either side of the centre: a width
    // of 4 draws -4 to 4, which becomes -2 to 2.
    float x = RandomFloat::Range(-size.x, size.x);
    float y = RandomFloat::Range(-size.y, size.y);
    return Base(collider, space) + Vector3(x * 0.5f, y * 0.5f, 0);
}

Vector3 CollidersExtensions::GetRandomPosition(const engine::CircleCollider2D& collider, PositionSpace space) {
    float radius = collider.Radius();
    float r = RandomFloat::Range(-radius, radius);
    float angle = RandomFloat::Range(0, 2 * std::numbers::pi_v<float>);
    return Base(collider, space) + Vector3Extensions::RotateZ({r, 0, 0}, angle);
}

bool PolygonCollider2DExtensions::GetNearestEdgePoint(const engine::PolygonCollider2D& collider, Vector2 fromPoint,
                                                      Vector2& nearestPosition, Vector2& normal, int& nearestEdgeIndex,
                                                      float distance) {
    const std::vector<Vector2>& points = collider.Points();
    const engine::Transform& transform = collider.GetTransform();
    // The points are stored in local space, so the query point and the search radius are both
    // brought there before anything is compared. At a uniform scale of 2, a distance of 50 becomes
    // a local radius of 25.
    Vector3 local3 = transform.InverseTransformPoint({fromPoint.x, fromPoint.y, 0});
    Vector2 local{local3.x, local3.y};
    float radius = transform.InverseTransformVector({distance, 0, 0}).Magnitude();
    nearestEdgeIndex = -1;
    // `at` throws on an outline without points, so the loop below has at least one.
    nearestPosition = points.at(0);
    normal = Vector2::Zero();
    for (size_t i = 0; i < points.size(); ++i) {
        Vector2 start = points[i];
        // The modulo closes the outline: with four points, edge 3 runs from point 3 back to point
        // 0.
        Vector2 edge = points[(i + 1) % points.size()] - start;
        float length = edge.Magnitude();
        Vector2 direction = edge.Normalized();
        // Clamped at both ends: a point beyond a corner is nearest to that corner, on either edge.
        float projection = std::clamp(Vector2::Dot(local - start, direction), 0.0f, length);
        // With an edge from (0, 0) to (4, 0) and a local point (6, 3), the projection 6 is clamped
        // to 4 and the candidate is the corner (4, 0).
        Vector2 candidate = start + direction * projection;
        float away = Vector2::Distance(candidate, local);
        // The radius shrinks to the best distance so far. The strict comparison lets the earlier
        // edge win a tie and leaves out a point exactly at the search distance.
        if (away >= radius) continue;
        Vector3 world = transform.TransformPoint({candidate.x, candidate.y, 0});
        nearestPosition = {world.x, world.y};
        // Points from the outline toward the query point, in world space, so it faces inward when
        // that point is inside the polygon.
        normal = (fromPoint - nearestPosition).Normalized();
        nearestEdgeIndex = static_cast<int>(i);
        radius = away;
    }
    return nearestEdgeIndex != -1;
}

bool PolygonCollider2DExtensions::GetNearestEdgePoint(const engine::PolygonCollider2D& collider, Vector2 fromPoint,
                                                      Vector2& nearestPosition, Vector2& normal, float distance) {
    int index = -1;
    return GetNearestEdgePoint(collider, fromPoint, nearestPosition, normal, index, distance);
}

bool PolygonCollider2DExtensions::GetNearestEdgePoint(const engine::PolygonCollider2D& collider, Vector2 fromPoint,
                                                      Vector2& nearestPosition, float distance) {
    Vector2 normal;
    return GetNearestEdgePoint(collider, fromPoint, nearestPosition, normal, distance);
}

} // namespace octolane
