/*
 * Measures 2D colliders in two ways: a flat rectangle for point tests and world boxes for unions.
 * The point tests on boxes use RectExtensions::FromCollider, which reads scale from the parent
 * alone, while GetWorldBounds and the polygon branch of GetBounds go through the collider's whole
 * transform, so the two can differ for a turned object. GetCollider2DBounds gathers a hierarchy
 * through EncapsulateBounds, where a zero-size box stands for nothing gathered yet.
 */
#include "foundation/scene/collider_2d_bounds.h"

#include <limits>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/scene/transform_bounds.h"
#include "foundation/vectors/vector3_extensions.h"

namespace octolane {

using engine::Bounds;
using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Looks at the size alone: a box flat on one axis is not empty, but a zero-size box is, wherever
// its centre lies.
bool IsEmpty(const Bounds& bounds) { return bounds.Size() == Vector3::Zero(); }

} // namespace

engine::Rect RectExtensions::FromCollider(const BoxCollider2D& collider) {
    const engine::Transform& transform = collider.GetTransform();
    const engine::Transform* parent = transform.Parent();
    Vector2 scale = parent ? parent->LossyScale().XY() : Vector2::One();
    Vector3 position = transform.Position();
    Vector2 size = collider.Size();
    Vector2 offset = collider.Offset();
    // Starts at the minimum corner. With parent scale 2, position 10, size 4 and offset 1, x is 2
    // * 1 + (10 - 2 * 4 * 0.5) = 8 and the width is 8, so the centre lies at 12.
    return {scale.x * offset.x + (position.x - scale.x * size.x * 0.5f),
            scale.y * offset.y + (position.y - scale.y * size.y * 0.5f), scale.x * size.x, scale.y * size.y};
}

namespace GameObjectExtensions {

bool IsUnderPoint(const SceneObject& object, Vector2 point) {
    if (const auto* box = object.GetComponent<BoxCollider2D>())
        return RectExtensions::FromCollider(*box).Contains(point);
    if (const auto* circle = object.GetComponent<CircleCollider2D>()) {
        Vector2 centre = object.GetTransform().Position().XY() + circle->Offset();
        // The strict comparison leaves a point exactly on the rim outside.
        return Vector2::Distance(point, centre) < circle->Radius();
    }
    engine::Log::Warning("IsUnderPoint : No collider on object " + object.Name() + ".");
    return false;
}

// Tests direct children in their order and box colliders only; a child with just a circle collider
// is passed over without a warning.
SceneObject* GetChildUnderPoint(const SceneObject& object, Vector2 point) {
    for (const auto& child : object.Children())
        if (const auto* box = child->GetComponent<BoxCollider2D>())
            if (RectExtensions::FromCollider(*box).Contains(point)) return child.get();
    return nullptr;
}

Bounds GetWorldBounds(const BoxCollider2D& collider) {
    const engine::Transform& transform = collider.GetTransform();
    Vector2 half = collider.Size() * 0.5f;
    Vector2 offset = collider.Offset();
    Vector3 corners[4];
    // Rotation can make any corner the outermost one, so two opposite corners would not do. A 2 by
    // 2 box turned by 45 degrees needs a box about 2.83 wide.
    const Vector2 signs[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i)
        corners[i] = transform.TransformPoint(Vector3(offset + half * signs[i], 0));
    return Vector3Extensions::ComputeBounds(corners);
}

Bounds GetBounds(const Collider2D& collider) {
    if (const auto* polygon = dynamic_cast<const engine::PolygonCollider2D*>(&collider);
        polygon && !polygon->Points().empty()) {
        const std::vector<Vector2>& points = polygon->Points();
        // Begins at the first point, not at the origin, which would otherwise be pulled into the
        // box. A polygon without points falls through to the engine's own box.
        Bounds local{Vector3(points.front(), 0), Vector3::Zero()};
        for (Vector2 point : points)
            local.Encapsulate(Vector3(point, 0));
        return TransformExtensions::TransformLocalBounds(collider.GetTransform(), local);
    }
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) return GetWorldBounds(*box);
    Bounds world = collider.GetBounds();
    if (IsEmpty(world))
        engine::Log::Error(
            fmt::format("This collider {} ({}) has no valid bound", collider.Object().Name(), collider.Type().Name()));
    return world;
}

void EncapsulateBounds(const Collider2D& collider, Bounds& bounds) {
    Bounds box = GetBounds(collider);
    if (IsEmpty(bounds))
        bounds = box;
    else
        bounds.Encapsulate(box);
}

} // namespace GameObjectExtensions

Bounds TransformExtensions::GetCollider2DBounds(const engine::Transform& transform, bool includeInactive) {
    Bounds bounds;
    const SceneObject& object = transform.Object();
    // This collider is taken whatever includeInactive says. Meeting it again in the loop changes
    // nothing, since the union already holds its box.
    if (const Collider2D* first = object.GetComponent<Collider2D>())
        GameObjectExtensions::EncapsulateBounds(*first, bounds);
    for (Collider2D* collider : object.GetComponentsInChildren<Collider2D>(includeInactive))
        GameObjectExtensions::EncapsulateBounds(*collider, bounds);
    return bounds;
}

} // namespace octolane
