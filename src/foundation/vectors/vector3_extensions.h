#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/bounds.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "foundation/maths/angle_domain.h"
#include "foundation/vectors/axes.h"

namespace octolane {

/// Operations on 3D vectors: copies, component extremes, angles, rotations, steps and bounds of points.
namespace Vector3Extensions {

/// "x , y , z", each in the decimal pattern when one is given (such as "0.00"), else in the general form.
std::string ToStringEx(engine::Vector3 self, std::optional<std::string_view> format = std::nullopt);

engine::Vector3 Abs(engine::Vector3 self);
engine::Vector3 ToPositive(engine::Vector3 self);
/// Distance from the point to the ray's whole line, behind the origin included.
float DistanceToRay(engine::Vector3 point, const engine::Ray& ray);
float MinAbsComponent(engine::Vector3 self);
float MinComponent(engine::Vector3 self);
float MaxComponent(engine::Vector3 self);
/// The signed component of largest magnitude; ties go to Z, then Y.
float MaxAbsComponent(engine::Vector3 self, Axis& axis);
Axis MaxAbsAxis(engine::Vector3 self);
/// The two other components divided by the largest one's magnitude, and the largest one's sign in its place.
engine::Vector3 normalizedByMaxComponent(engine::Vector3 self);
/// Divided by the (signed) largest component; unchanged when two tie for the largest.
engine::Vector3 NormalizeValues(engine::Vector3 self);
engine::Vector3 XYToXZ(engine::Vector3 self);
engine::Vector3 WithXY(engine::Vector3 self, float x, float y);
engine::Vector3 WithXY(engine::Vector3 self, engine::Vector3 xy);
engine::Vector3 WithXZ(engine::Vector3 self, float x, float z);
engine::Vector3 WithX(engine::Vector3 self, float x);
engine::Vector3 WithY(engine::Vector3 self, float y);
engine::Vector3 WithZ(engine::Vector3 self, float z);
engine::Vector3 EulerRotate(engine::Vector3 self, float xAngle, float yAngle, float zAngle);
engine::Vector3 AxisRotate(engine::Vector3 self, float angleInDeg, engine::Vector3 axis);
engine::Vector3 AxisRotateOn(engine::Vector3 self, engine::Vector3 pivot, float angleInDeg, engine::Vector3 axis);
/// atan2(x, y) in degrees: +90 for the right.
float AngleFromUp(engine::Vector3 self, AngleDomain resultDomain = AngleDomain::FromMinus180To180);
float AngleFromUp(engine::Vector3 self, engine::Vector3 other,
                  AngleDomain resultDomain = AngleDomain::FromMinus180To180);
/// atan2(x, z) in degrees.
float AngleFromForward(engine::Vector3 self, AngleDomain resultDomain = AngleDomain::FromMinus180To180);
float AngleFromForward(engine::Vector3 self, engine::Vector3 other,
                       AngleDomain resultDomain = AngleDomain::FromMinus180To180);
/// Each angle brought into 0..360.
engine::Vector3 AngleNormalize(engine::Vector3 self);
engine::Vector3 AngleDelta(engine::Vector3 self, engine::Vector3 other);
engine::Vector3 RotateX(engine::Vector3 self, float angleInRad);
engine::Vector3 RotateY(engine::Vector3 self, float angleInRad);
engine::Vector3 RotateZ(engine::Vector3 self, float angleInRad);
/// Radians.
float GetPitch(engine::Vector3 self);
float GetYaw(engine::Vector3 self);
engine::Vector3 OffsetFrom(engine::Vector3 self, engine::Vector3 from);
engine::Vector3 OffsetTo(engine::Vector3 self, engine::Vector3 to);
float DistanceTo(engine::Vector3 self, engine::Vector3 to);
float SqrDistanceTo(engine::Vector3 self, engine::Vector3 to);
engine::Vector3 Snap(engine::Vector3 self, engine::Vector3 snapSettings);
engine::Vector3 Snap(engine::Vector3 self, float snapValue);
engine::Vector3 RoundTo(engine::Vector3 self, engine::Vector3 steps);
engine::Vector3 RoundTo(engine::Vector3 self, float step);
engine::Vector3 RoundTo(engine::Vector3 self, float xStep, float yStep, float zStep);
engine::Vector3 FloorTo(engine::Vector3 self, float step);
engine::Vector3 FloorTo(engine::Vector3 self, float xStep, float yStep, float zStep);
engine::Vector3 CeilTo(engine::Vector3 self, float step);
engine::Vector3 CeilTo(engine::Vector3 self, float xStep, float yStep, float zStep);
/// Turned from world space into the parent's space as a vector; unchanged for a root.
engine::Vector3 ToLocalVector(engine::Vector3 self, const engine::Transform& transform);
/// Self for a zero normal.
engine::Vector3 ProjectPointOnPlane(engine::Vector3 self, engine::Vector3 planeOrigin, engine::Vector3 planeNormal);
/// True when no component differs by more than the smallest positive float.
bool EpsilonEquals(engine::Vector3 self, engine::Vector3 compareTo);
engine::Vector3 ClampedTo(engine::Vector3 self, float min, float max);
engine::Vector3 TranslatedBy(engine::Vector3 self, float x, float y);
engine::Vector3 TranslatedBy(engine::Vector3 self, float x, float y, float z);
engine::Vector3 MultiplyComponents(engine::Vector3 self, float x, float y, float z);
engine::Vector3 MultipliedBy(engine::Vector3 self, engine::Vector3 other);
engine::Vector3 DividedBy(engine::Vector3 self, engine::Vector3 other);
/// The box of the points; an empty span gives a size of negative infinity.
engine::Bounds ComputeBounds(std::span<const engine::Vector3> points);
/// True when the points are closer than about 0.01.
bool AlmostEquals(engine::Vector3 a, engine::Vector3 b);

} // namespace Vector3Extensions
} // namespace octolane
