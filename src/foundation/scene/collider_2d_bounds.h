#pragma once

#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/physics/2d/collider_2d.h"
#include "engine/scene/scene_object.h"

namespace octolane {

// Boxes and point tests of 2D colliders. Their rectangles hold their minimum edges but not their maximum ones.

namespace RectExtensions {
/// The world rectangle of a 2D box collider: its size and offset scaled by the parent's world scale, around the
/// object's world position; rotation and the object's own scale are ignored.
engine::Rect FromCollider(const engine::BoxCollider2D& collider);
} // namespace RectExtensions

namespace GameObjectExtensions {

/// Whether the point lies on the object's 2D box collider, else within its 2D circle collider; false, with a
/// warning, when it has neither.
bool IsUnderPoint(const engine::SceneObject& object, engine::Vector2 point);
/// The first child whose 2D box collider holds the point.
engine::SceneObject* GetChildUnderPoint(const engine::SceneObject& object, engine::Vector2 point);
/// The world box of a 2D collider; an empty one is reported and returned all the same.
engine::Bounds GetBounds(const engine::Collider2D& collider);
/// The box around the four world corners of a 2D box collider, whatever its rotation or mirroring.
engine::Bounds GetWorldBounds(const engine::BoxCollider2D& collider);
/// Replaces an empty box by the collider's, else grows it to hold the collider's.
void EncapsulateBounds(const engine::Collider2D& collider, engine::Bounds& bounds);

} // namespace GameObjectExtensions

namespace TransformExtensions {
/// The union of the 2D colliders of the object and its descendants; all zero when there is none.
engine::Bounds GetCollider2DBounds(const engine::Transform& transform, bool includeInactive = false);
} // namespace TransformExtensions

} // namespace octolane
