#pragma once

#include "engine/math/bounds.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/scene/game_object_extensions.h"

namespace octolane {

// Boxes of renderers and colliders, of one object or of a hierarchy. An empty box is one whose size is the zero
// vector; merging into an empty box replaces it, so the origin is never pulled in.

namespace GameObjectExtensions {

/// The first collider that the option accepts, in component order.
engine::Collider* GetCollider(const engine::SceneObject& object, GetColliderOption option = GetColliderOption::Any);
/// The engine's world box; for a mesh collider, its mesh's own box around that box's centre.
engine::Bounds GetBounds(const engine::Collider& collider);
/// Replaces an empty box by the collider's, else grows it by the collider's world box.
void EncapsulateBounds(const engine::Collider& collider, engine::Bounds& bounds);
/// The box of the object's renderer (mesh, else sprite), or of its whole hierarchy; all zero without a renderer.
engine::Bounds GetBounds(const engine::SceneObject& object, GetBoundsOption option = GetBoundsOption::Self);
/// The union of the children's hierarchy boxes; a zero-size box at the object's position when they have none.
engine::Bounds GetChildBounds(const engine::SceneObject& object);

} // namespace GameObjectExtensions

namespace TransformExtensions {
/// The union of the colliders of the object and its descendants; all zero when there is none.
engine::Bounds GetColliderBounds(const engine::Transform& transform, bool includeInactive = false);
} // namespace TransformExtensions

} // namespace octolane
