/*
 * Places collider shapes in the world and answers bounds, nearest point and containment by plain
 * geometry, while registration and raycasts go to PhysicsWorld. Each subclass describes itself
 * unscaled through Shape, and Place combines that with the current transform. Nothing placed is
 * cached, so these answers follow the transform at the moment of the call. Setters store the new
 * value first and then ask for a rebuild, which keeps the simulation's shape in line with the
 * fields.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/resources/mesh.h"
#include "engine/scene/scene_object.h"

namespace engine {

REFLECT(Collider, Component) { FIELDS(isTrigger, material); }
REFLECT(BoxCollider, Collider) { FIELDS(center, size); }
REFLECT(SphereCollider, Collider) { FIELDS(center, radius); }
REFLECT(CapsuleCollider, Collider) { FIELDS(center, radius, height, direction); }
REFLECT(MeshCollider, Collider) { FIELDS(sharedMesh, vertices, triangles, convex); }

namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxOf(Vector3 v) { return std::max({v.x, v.y, v.z}); }

/// The collider's shape placed in the world: its frame, and its measures with the scale applied.
struct PlacedShape {
    ColliderShape::Kind kind = ColliderShape::Kind::None;
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    Vector3 halfExtents; ///< Box.
    float radius = 0.0f; ///< Sphere, capsule.
    Vector3 axis;        ///< Capsule: from its centre to the centre of one cap, in the world.
};

PlacedShape Place(const Collider& collider) {
    const Transform& t = collider.GetTransform();
    ColliderShape shapeOf = collider.Shape();
    Vector3 scale = t.LossyScale();
    Vector3 s = Abs(scale);
    PlacedShape placed;
    placed.kind = shapeOf.kind;
    placed.rotation = t.Rotation();
    // The centre takes the signed scale and the measures its absolute value: under a scale of -2 a
    // centre at x 1 moves to -2, while a size of 3 still gives a half extent of 3.
    placed.position = t.Position() + placed.rotation * Vector3::Scale(shapeOf.center, scale);
    switch (shapeOf.kind) {
    case ColliderShape::Kind::Box: placed.halfExtents = Abs(Vector3::Scale(shapeOf.size, s)) * 0.5f; break;
    case ColliderShape::Kind::Sphere: placed.radius = std::fabs(shapeOf.radius) * MaxOf(s); break;
    case ColliderShape::Kind::Capsule: {
        // Used as an index into the vectors below, so an out-of-range value is pulled in: 7
        // becomes 2.
        int axis = std::clamp(shapeOf.direction, 0, 2);
        // The radius follows the larger of the two scales across the length, which keeps the
        // section round.
        float across = axis == 0 ? std::max(s.y, s.z) : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
        placed.radius = std::fabs(shapeOf.radius) * across;
        // Height includes the caps, so the radius is taken off: height 2 and radius 0.5 at scale 1
        // leave 0.5. A capsule shorter than its caps, such as height 0.8, gets 0 and acts as a
        // ball.
        float half = std::max(std::fabs(shapeOf.height) * s[axis] * 0.5f - placed.radius, 0.0f);
        Vector3 local;
        local[axis] = half;
        placed.axis = placed.rotation * local;
        break;
    }
    // Mesh kinds get a frame but no measures, so callers have to treat them separately.
    default: break;
    }
    return placed;
}

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    Vector3 ab = b - a;
    float sqr = ab.SqrMagnitude();
    // The clamp keeps the result between the ends. A segment of no length, as in a capsule that
    // has become a ball, yields its start instead of dividing by zero.
    float t = sqr > 0 ? std::clamp(Vector3::Dot(p - a, ab) / sqr, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

Bounds MeshBounds(const MeshCollider& mesh) {
    const Transform& t = mesh.GetTransform();
    if (mesh.Vertices().empty()) return {t.Position(), {}};
    // Starts from a real vertex, since a box begun at the origin would wrongly include it. Every
    // vertex is transformed on each call, so the cost grows with the mesh.
    Vector3 first = t.TransformPoint(mesh.Vertices()[0]);
    Bounds bounds{first, {}};
    for (Vector3 v : mesh.Vertices())
        bounds.Encapsulate(t.TransformPoint(v));
    return bounds;
}

} // namespace

Collider::~Collider() { PhysicsWorld::DropRoom(*this); }
// MakeRoom and DropRoom bracket the collider's life, while Add and Remove may alternate many times
// in between as it is enabled and disabled.
void Collider::OnCreated() { PhysicsWorld::MakeRoom(*this); }
void Collider::OnEnable() { PhysicsWorld::Add(*this); }
void Collider::OnDisable() { PhysicsWorld::Remove(*this); }
void Collider::ShapeChanged() { PhysicsWorld::Rebuild(*this); }

void Collider::SetIsTrigger(bool value) {
    // An unchanged value skips the rebuild; SetMaterial makes no such test and rebuilds each time.
    if (isTrigger == value) return;
    isTrigger = value;
    PhysicsWorld::Rebuild(*this);
}

void Collider::SetMaterial(PhysicMaterial* value) {
    material = value;
    PhysicsWorld::Rebuild(*this);
}

Rigidbody* Collider::AttachedRigidbody() const { return PhysicsWorld::AttachedBody(*this); }

Bounds Collider::GetBounds() const {
    if (!IsActiveAndEnabled()) return {GetTransform().Position(), {}};
    // Comes before Place, which has no measures for meshes.
    if (auto* mesh = dynamic_cast<const MeshCollider*>(this)) return MeshBounds(*mesh);
    PlacedShape s = Place(*this);
    switch (s.kind) {
    case ColliderShape::Kind::Box: {
        Vector3 x = s.rotation * Vector3(s.halfExtents.x, 0, 0);
        Vector3 y = s.rotation * Vector3(0, s.halfExtents.y, 0);
        Vector3 z = s.rotation * Vector3(0, 0, s.halfExtents.z);
        // Summing the absolute rotated half axes gives the tightest upright box: half extents of 1
        // turned 45 degrees about z give about (1.414, 1.414, 1).
        return {s.position, Abs(x) + Abs(y) + Abs(z)};
    }
    case ColliderShape::Kind::Sphere: return {s.position, Vector3::One() * s.radius};
    // The box around the two cap balls, which also encloses the cylinder between them.
    case ColliderShape::Kind::Capsule: return {s.position, Abs(s.axis) + Vector3::One() * s.radius};
    default: return {s.position, {}};
    }
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    PlacedShape s = Place(*this);
    switch (s.kind) {
    case ColliderShape::Kind::Box: {
        // In the box's own frame the nearest point is a clamp per axis, and a point already inside
        // passes through it unchanged.
        Vector3 local = Quaternion::Inverse(s.rotation) * (point - s.position);
        Vector3 clamped = Vector3::Min(Vector3::Max(local, -s.halfExtents), s.halfExtents);
        return s.position + s.rotation * clamped;
    }
    case ColliderShape::Kind::Sphere: {
        Vector3 offset = point - s.position;
        // Returning here also keeps a point exactly at the centre from being normalised, as it has
        // no direction.
        if (offset.SqrMagnitude() <= s.radius * s.radius) return point;
        return s.position + offset.Normalized() * s.radius;
    }
    case ColliderShape::Kind::Capsule: {
        // Reduces the capsule to a ball around the nearest point of its core segment.
        Vector3 core = ClosestOnSegment(s.position - s.axis, s.position + s.axis, point);
        Vector3 offset = point - core;
        if (offset.SqrMagnitude() <= s.radius * s.radius) return point;
        return core + offset.Normalized() * s.radius;
    }
    case ColliderShape::Kind::Mesh:
    // Meshes answer with their world box, not their triangles, so the result may lie off the
    // surface. When the collider is inactive, that box has no size and sits at the transform's
    // position.
    case ColliderShape::Kind::ConvexMesh: return GetBounds().ClosestPoint(point);
    case ColliderShape::Kind::None: break;
    }
    return point;
}

bool Collider::ContainsPoint(Vector3 point) const {
    PlacedShape s = Place(*this);
    switch (s.kind) {
    case ColliderShape::Kind::Box: {
        // The box is symmetric about its centre, so absolute values need three comparisons instead
        // of six. Points on a face count as inside.
        Vector3 local = Abs(Quaternion::Inverse(s.rotation) * (point - s.position));
        return local.x <= s.halfExtents.x && local.y <= s.halfExtents.y && local.z <= s.halfExtents.z;
    }
    case ColliderShape::Kind::Sphere: return (point - s.position).SqrMagnitude() <= s.radius * s.radius;
    case ColliderShape::Kind::Capsule:
        return (point - ClosestOnSegment(s.position - s.axis, s.position + s.axis, point)).SqrMagnitude() <=
               s.radius * s.radius;
    // Meshes have no inside test here and report false for every point.
    default: return false;
    }
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    return PhysicsWorld::RaycastCollider(*this, ray.origin, ray.direction, maxDistance, hit);
}

void BoxCollider::SetCenter(Vector3 value) {
    center = value;
    ShapeChanged();
}
void BoxCollider::SetSize(Vector3 value) {
    size = value;
    ShapeChanged();
}
ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = center;
    shape.size = size;
    return shape;
}

void SphereCollider::SetCenter(Vector3 value) {
    center = value;
    ShapeChanged();
}
void SphereCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}
ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = center;
    shape.radius = radius;
    return shape;
}

void CapsuleCollider::SetCenter(Vector3 value) {
    center = value;
    ShapeChanged();
}
void CapsuleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}
ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = center;
    shape.radius = radius;
    shape.height = height;
    shape.direction = direction;
    return shape;
}

void MeshCollider::SetMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles) {
    vertices = std::move(newVertices);
    triangles = std::move(newTriangles);
    ShapeChanged();
}
void MeshCollider::SetSharedMesh(Mesh* mesh) {
    sharedMesh = mesh;
    TakeSharedMesh();
    ShapeChanged();
}

Mesh* MeshCollider::SharedMesh() const { return sharedMesh.Get(); }

void MeshCollider::TakeSharedMesh() {
    // Without a shared mesh the present arrays stay, so geometry given through SetMesh survives
    // enabling.
    if (!sharedMesh) return;
    vertices = sharedMesh->Vertices();
    triangles = sharedMesh->Triangles();
}

void MeshCollider::OnEnable() {
    // Goes before the base call, which registers the collider, so that the arrays are filled by
    // then. Enabling again also picks up edits made to the shared mesh.
    TakeSharedMesh();
    Collider::OnEnable();
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape shape;
    shape.kind = convex ? ColliderShape::Kind::ConvexMesh : ColliderShape::Kind::Mesh;
    // Points at the collider's own arrays without copying, so the returned shape must not outlive
    // the collider.
    shape.vertices = &vertices;
    shape.triangles = &triangles;
    return shape;
}

} // namespace engine
