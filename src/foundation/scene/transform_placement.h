#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout/rect_transform.h"
#include "foundation/maths/tween_utils.h"

namespace octolane {

enum class TransformStateSpace : int32_t { Local = 0, Global = 1 };

/// A placement saved from a transform that CopyFromState puts back later. A fresh record has a zero scale.
struct TransformState {
    TransformStateSpace space = TransformStateSpace::Local; ///< How position and rotation are put back.
    engine::Vector3 localPosition;                          ///< Local or world position, by space.
    engine::Vector3 localRotation;                          ///< Euler degrees, local or world, by space.
    engine::Vector3 localScale;                             ///< Always the local scale.
};

/// Offsets, moves, per-axis setters, copies of placement and saved states. `space` is the engine's choice between
/// world space and the parent's space.
namespace TransformExtensions {

/// The point turned by the world rotation and moved by the world position; the scale is ignored.
engine::Vector3 TransformPointUnscaled(const engine::Transform& transform, engine::Vector3 position);
engine::Vector3 InverseTransformPointUnscaled(const engine::Transform& transform, engine::Vector3 position);
engine::Vector3 OffsetFrom(const engine::Transform& self, engine::Vector3 from);
engine::Vector3 OffsetTo(const engine::Transform& self, engine::Vector3 to);
engine::Vector3 DeltaTo(const engine::Transform& self, const engine::Transform& other);
/// space changes nothing.
engine::Vector3 DeltaTo(const engine::Transform& self, engine::Vector3 destination,
                        engine::Space space = engine::Space::World);
float DistanceTo(const engine::Transform& self, const engine::Transform& other);
float DistanceTo(const engine::Transform& self, engine::Vector3 position);
/// The look rotation toward the other transform, world up as up.
engine::Quaternion GetLookAtRotation(const engine::Transform& transform, const engine::Transform& lookAtTransform);
/// Not implemented: always throws std::logic_error.
void LookTowards(engine::Transform& self, const engine::Transform& target, float maxAngleDelta);

/// A straight move of at most maxDistanceDelta, landing on the destination when it is nearer.
void MoveTowards(engine::Transform& self, engine::Vector3 destination, float maxDistanceDelta,
                 engine::Space space = engine::Space::World);
void MoveTowardsOvertimeUsingSpeed(engine::Transform& self, engine::Vector3 destination, float speed,
                                   engine::Space space = engine::Space::World);
void MoveTowardsOvertimeUsingDistance(engine::Transform& self, engine::Vector3 destination, float zeroVelocityDistance,
                                      float fullVelocityDistance, EaseType ease, float fullvelocity,
                                      float maxDistance = -1, engine::Space space = engine::Space::World);
/// World position (x, y, its own z).
void SetXY(engine::Transform& self, float x, float y);

void SetScale(engine::Transform& self, float scale);
void ScaleBy(engine::Transform& self, float scaleBy);
/// A local scale that gives this world scale; a zero world scale component is not guarded.
void SetGlobalScale(engine::Transform& self, engine::Vector3 globalScale);

void SetPosX(engine::Transform& self, float x);
void SetPosY(engine::Transform& self, float y);
void SetPosZ(engine::Transform& self, float z);
void SetLocalX(engine::Transform& self, float x);
void SetLocalY(engine::Transform& self, float y);
void SetLocalZ(engine::Transform& self, float z);
void SetEulerX(engine::Transform& self, float x);
void SetEulerY(engine::Transform& self, float y);
void SetEulerZ(engine::Transform& self, float z);
void SetLocalEulerX(engine::Transform& self, float x);
void SetLocalEulerY(engine::Transform& self, float y);
void SetLocalEulerZ(engine::Transform& self, float z);
void SetLocalScaleX(engine::Transform& self, float x);
void SetLocalScaleY(engine::Transform& self, float y);
void SetLocalScaleZ(engine::Transform& self, float z);

/// A local scale that gives the world scale of `from`.
void CopyScaleFrom(engine::Transform& transform, const engine::Transform& from);
/// World position, world rotation, then the scale that reproduces the world scale.
void CopyFrom(engine::Transform& transform, const engine::Transform& from);
/// Anchors, offsets, pivot and size delta, then world position, world rotation and local scale.
void CopyFrom(engine::RectTransform& rtransform, const engine::RectTransform& from);
void Reset(engine::Transform& transform);
TransformState ToState(const engine::Transform& transform);
void CopyFromState(engine::Transform& transform, const TransformState& state);
/// World position, world rotation and local scale, then the same for each pair of children when the counts match;
/// else an error and no child is touched.
void CopyTransformHierarchyFrom(engine::Transform& transform, const engine::Transform& from);

} // namespace TransformExtensions
} // namespace octolane
