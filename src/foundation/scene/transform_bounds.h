#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/scene/transform.h"

namespace octolane {

/// Boxes carried through transforms, boxes of child positions, and child positions read and written as arrays.
namespace TransformExtensions {

/// The world box that encloses a box given in the transform's local space.
engine::Bounds TransformLocalBounds(const engine::Transform& self, const engine::Bounds& localBounds);
/// The world box measured along the transform's axes, around the same centre.
engine::Bounds AxisAlignWorldBounds(const engine::Transform& self, const engine::Bounds& worldBounds);
/// The size keeps its direction; its length grows as the transform lengthens (size.x, size.y, 0).
engine::Vector2 TransformSize(const engine::Transform& parent, engine::Vector2 size);
engine::Vector2 InverseTransformSize(const engine::Transform& parent, engine::Vector2 size);
/// The rectangle centred on the transformed centre, with the transformed size.
engine::Rect TransformRect(const engine::Transform& parent, const engine::Rect& rect);

/// The box spanned by the children's world positions; without children, a size of negative infinity.
engine::Bounds ComputeBoundsFromChildPositions(const engine::Transform& transform);
engine::Bounds ComputeBoundsFromChildLocalPositions(const engine::Transform& transform);
std::vector<engine::Vector3> GetChildsPositions(const engine::Transform& transform);
std::vector<engine::Vector3> GetChildsLocalPositions(const engine::Transform& transform);
/// Child i gets entry i. Throws std::out_of_range at the first child without an entry; those before have moved.
void SetChildsLocalPositions(engine::Transform& transform, const std::vector<engine::Vector3>& localPositions);
void SetChildsPositions(engine::Transform& transform, const std::vector<engine::Vector3>& positions);

} // namespace TransformExtensions

/// Operations on sets of transforms and on pivots.
namespace TransformUtility {

/// The mean of the world positions; NaN for an empty list.
engine::Vector3 GetMedianPosition(const std::vector<engine::Transform*>& list);
/// Moves the transform while every direct child keeps its world position.
void SetPivotPosition(engine::Transform& self, engine::Vector3 worldPosition);
void SetPivotLocalPosition(engine::Transform& self, engine::Vector3 localPosition);
/// The items that have no ancestor in the list, in list order.
std::vector<engine::Transform*> DedupChildren(const std::vector<engine::Transform*>& list);

} // namespace TransformUtility
} // namespace octolane
