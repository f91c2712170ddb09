/*
 * Describes 2D shapes to the physics world and measures their world boxes. Enabling a collider
 * adds it to the world, disabling removes it, and the setters ask for a rebuild through
 * ShapeChanged. Polygon shapes hand out convex pieces, wound counter-clockwise with the offset
 * already added. Circles give no pieces, only a radius, so GetBounds applies their offset itself.
 */
#include "engine/physics/2d/collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/physics/2d/physics_world_2d.h"
#include "engine/scene/scene_object.h"

namespace engine {

REFLECT(Collider2D, Component) { FIELDS(isTrigger, offset); }
REFLECT(BoxCollider2D, Collider2D) { FIELDS(size); }
REFLECT(CircleCollider2D, Collider2D) { FIELDS(radius); }
REFLECT(PolygonCollider2D, Collider2D) { FIELDS(points); }

namespace {

// An outline with more vertices than this is cut into triangles even when it is convex.
constexpr int MaximumConvexVertices = 8;

// Positive for a counter-clockwise outline, negative for a clockwise one: the unit square gives 1
// or -1.
float SignedArea(const std::vector<Vector2>& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Vector2::Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area * 0.5f;
}

bool IsConvex(const std::vector<Vector2>& outline) {
    for (size_t i = 0; i < outline.size(); ++i) {
        Vector2 a = outline[i], b = outline[(i + 1) % outline.size()], c = outline[(i + 2) % outline.size()];
        // Expects a counter-clockwise outline, where a negative cross product is a turn inwards.
        // Collinear points give 0 and pass.
        if (Vector2::Cross(b - a, c - b) < 0) return false;
    }
    return true;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Vector2::Cross(b - a, p - a) >= 0 && Vector2::Cross(c - b, p - b) >= 0 && Vector2::Cross(a - c, p - c) >= 0;
}

/// Cuts a simple outline, turning counter-clockwise, into triangles by clipping ears.
std::vector<std::vector<Vector2>> Triangulate(std::vector<Vector2> outline) {
    std::vector<std::vector<Vector2>> triangles;
    // Ends the loop if no ear can be found, as can happen with an outline that crosses itself; 5
    // vertices allow 25 tries.
    size_t guard = outline.size() * outline.size();
    size_t i = 0;
    while (outline.size() > 3 && guard-- > 0) {
        size_t n = outline.size();
        Vector2 a = outline[(i + n - 1) % n], b = outline[i % n], c = outline[(i + 1) % n];
        // Only a strict left turn can be an ear, so a reflex or flat corner is passed over.
        bool ear = Vector2::Cross(b - a, c - b) > 0;
        for (size_t k = 0; ear && k < n; ++k) {
            Vector2 p = outline[k];
            // Corners are compared by position, so another vertex lying exactly on one does not
            // block the ear.
            if (p == a || p == b || p == c) continue;
            if (InTriangle(p, a, b, c)) ear = false;
        }
        if (ear) {
            triangles.push_back({a, b, c});
            // i stays as it is, so the vertex that followed the clipped one is tried next.
            outline.erase(outline.begin() + static_cast<ptrdiff_t>(i % n));
        } else {
            ++i;
        }
    }
    if (outline.size() == 3) triangles.push_back(outline);
    return triangles;
}

} // namespace

void Collider2D::OnEnable() { PhysicsWorld2D::Add(*this); }
void Collider2D::OnDisable() { PhysicsWorld2D::Remove(*this); }
void Collider2D::ShapeChanged() { PhysicsWorld2D::Rebuild(*this); }

void Collider2D::SetIsTrigger(bool value) {
    if (isTrigger == value) return;
    isTrigger = value;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 value) {
    offset = value;
    ShapeChanged();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const { return PhysicsWorld2D::AttachedBody(*this); }

Bounds Collider2D::GetBounds() const {
    const Transform& t = GetTransform();
    float radius = CircleRadius();
    // A positive radius marks a circle. Its box takes the larger scale without sign: radius 0.5 at
    // scale (2, -3) gives 1.5. A radius of 0 falls through to the polygons, finds none and gives
    // an empty box at the object's position.
    if (radius > 0) {
        Vector3 scale = t.LossyScale();
        float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
        Vector3 centre = t.TransformPoint(Vector3(offset));
        return {{centre.x, centre.y, 0}, {r, r, 0}};
    }
    std::vector<std::vector<Vector2>> pieces = Polygons();
    if (pieces.empty() || pieces[0].empty()) return {t.Position(), {}};
    Vector3 first = t.TransformPoint(Vector3(pieces[0][0]));
    // Starts from a real vertex, since a box begun at the origin would stretch to include it.
    Bounds bounds{{first.x, first.y, 0}, {}};
    for (const auto& piece : pieces)
        for (Vector2 p : piece) {
            Vector3 w = t.TransformPoint(Vector3(p));
            bounds.Encapsulate(Vector3(w.x, w.y, 0));
        }
    return bounds;
}

void BoxCollider2D::SetSize(Vector2 value) {
    size = value;
    ShapeChanged();
}

std::vector<std::vector<Vector2>> BoxCollider2D::Polygons() const {
    // Taking absolute values keeps the corners counter-clockwise when a size is negative.
    Vector2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    return {{offset + Vector2(-h.x, -h.y), offset + Vector2(h.x, -h.y), offset + Vector2(h.x, h.y),
             offset + Vector2(-h.x, h.y)}};
}

void CircleCollider2D::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> value) {
    points = std::move(value);
    ShapeChanged();
}

std::vector<std::vector<Vector2>> PolygonCollider2D::Polygons() const {
    if (points.size() < 3) return {};
    std::vector<Vector2> outline;
    outline.reserve(points.size());
    for (Vector2 p : points)
        outline.push_back(p + offset);
    // This must come before the next steps, as both IsConvex and Triangulate rely on
    // counter-clockwise order.
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    if (outline.size() <= MaximumConvexVertices && IsConvex(outline)) return {outline};
    return Triangulate(outline);
}

} // namespace engine
