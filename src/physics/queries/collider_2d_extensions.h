#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/2d/collider_2d.h"
#include "foundation/scene/game_object_extensions.h"

namespace octolane {

/// Random points inside 2D colliders; the collider's turn and scale are not applied.
namespace CollidersExtensions {

engine::Vector3 GetRandomPosition(const engine::BoxCollider2D& collider, PositionSpace space);
/// Points crowd toward the centre.
engine::Vector3 GetRandomPosition(const engine::CircleCollider2D& collider, PositionSpace space);

} // namespace CollidersExtensions

namespace PolygonCollider2DExtensions {

/// The point of the polygon's outline nearest to the world point, within the search radius (world units).
bool GetNearestEdgePoint(const engine::PolygonCollider2D& collider, engine::Vector2 fromPoint,
                         engine::Vector2& nearestPosition, engine::Vector2& normal, int& nearestEdgeIndex,
                         float distance = 50);
bool GetNearestEdgePoint(const engine::PolygonCollider2D& collider, engine::Vector2 fromPoint,
                         engine::Vector2& nearestPosition, engine::Vector2& normal, float distance = 50);
bool GetNearestEdgePoint(const engine::PolygonCollider2D& collider, engine::Vector2 fromPoint,
                         engine::Vector2& nearestPosition, float distance = 50);

} // namespace PolygonCollider2DExtensions

} // namespace octolane
