/*
 * Supplies component-wise, angular and geometric operations on 3D vectors. Most are small value
 * functions, and the overloads with a single step or a step vector forward to the one taking three
 * steps. Angles come in two units: EulerRotate, AxisRotate and the AngleFrom functions work in
 * degrees, while RotateX, RotateY, RotateZ, GetPitch and GetYaw work in radians. The
 * largest-component helpers share MaxAbsComponent, which reports both the value and its axis.
 */
#include "foundation/vectors/vector3_extensions.h"

#include <cmath>
#include <limits>

#include "engine/math/quaternion.h"
#include "foundation/maths/float_extensions.h"
#include "foundation/maths/math_util.h"
#include "foundation/text/number_text.h"

namespace octolane::Vector3Extensions {

using engine::Vector3;
namespace Mathf = engine::Mathf;

namespace {

// 180/π, for turning the radians of atan2 into degrees.
constexpr float RadiansToDegrees = 57.29578f;

float InDomain(float degrees, AngleDomain domain) {
    // Adding one turn suffices because atan2 stays within -180 to 180 degrees.
    return domain == AngleDomain::From0To360 && degrees < 0 ? degrees + 360.0f : degrees;
}

} // namespace

std::string ToStringEx(Vector3 self, std::optional<std::string_view> format) {
    // An absent format selects the general form; a given one applies to each of the three
    // components.
    auto text = [&](float value) { return format ? FormatPattern(value, *format) : FormatGeneral(value); };
    return text(self.x) + " , " + text(self.y) + " , " + text(self.z);
}

Vector3 Abs(Vector3 self) { return {std::fabs(self.x), std::fabs(self.y), std::fabs(self.z)}; }
Vector3 ToPositive(Vector3 self) { return Abs(self); }

float DistanceToRay(Vector3 point, const engine::Ray& ray) {
    // The cross product's length equals the distance when the direction has length 1. For a ray
    // from the origin along z, the point (3, 4, 10) is 5 away. The measure is to the whole line,
    // so points behind the origin count the same way.
    return Vector3::Cross(ray.direction, point - ray.origin).Magnitude();
}

float MinAbsComponent(Vector3 self) {
    return Mathf::Min(std::fabs(self.x), Mathf::Min(std::fabs(self.y), std::fabs(self.z)));
}
float MinComponent(Vector3 self) { return Mathf::Min(self.x, Mathf::Min(self.y, self.z)); }
float MaxComponent(Vector3 self) { return Mathf::Max(self.x, Mathf::Max(self.y, self.z)); }

// The sizes are compared without sign, but the component comes back with it: (-5, 2, 3) gives -5
// and Axis::X.
float MaxAbsComponent(Vector3 self, Axis& axis) {
    Vector3 a = Abs(self);
    if (a.x > a.y && a.x > a.z) {
        axis = Axis::X;
        return self.x;
    }
    if (a.y > a.x && a.y > a.z) {
        axis = Axis::Y;
        return self.y;
    }
    axis = Axis::Z;
    return self.z;
}

Axis MaxAbsAxis(Vector3 self) {
    // Left unset here because MaxAbsComponent assigns it on each of its paths.
    Axis axis;
    MaxAbsComponent(self, axis);
    return axis;
}

Vector3 normalizedByMaxComponent(Vector3 self) {
    Axis axis;
    float largest = MaxAbsComponent(self, axis);
    float magnitude = std::fabs(largest);
    int chosen = static_cast<int>(axis);
    Vector3 result;
    for (int i = 0; i < 3; ++i)
        result[i] = i == chosen ? Mathf::Sign(largest) : self[i] / magnitude;
    return result;
}

Vector3 NormalizeValues(Vector3 self) {
    // Unlike normalizedByMaxComponent, this compares signed values: (2, -4, 1) is divided by 2 and
    // becomes (1, -2, 0.5).
    if (self.x > self.y && self.x > self.z) return {1, self.y / self.x, self.z / self.x};
    if (self.y > self.x && self.y > self.z) return {self.x / self.y, 1, self.z / self.y};
    if (self.z > self.x && self.z > self.y) return {self.x / self.z, self.y / self.z, 1};
    // Reached when no component is strictly the largest. The zero vector ends here, which keeps it
    // from being divided by zero.
    return self;
}

Vector3 XYToXZ(Vector3 self) { return {self.x, 0, self.y}; }
Vector3 WithXY(Vector3 self, float x, float y) { return {x, y, self.z}; }
Vector3 WithXY(Vector3 self, Vector3 xy) { return {xy.x, xy.y, self.z}; }
Vector3 WithXZ(Vector3 self, float x, float z) { return {x, self.y, z}; }
Vector3 WithX(Vector3 self, float x) { return {x, self.y, self.z}; }
Vector3 WithY(Vector3 self, float y) { return {self.x, y, self.z}; }
Vector3 WithZ(Vector3 self, float z) { return {self.x, self.y, z}; }

Vector3 EulerRotate(Vector3 self, float xAngle, float yAngle, float zAngle) {
    return engine::Quaternion::Euler(xAngle, yAngle, zAngle) * self;
}

Vector3 AxisRotate(Vector3 self, float angleInDeg, Vector3 axis) {
    return engine::Quaternion::AngleAxis(angleInDeg, axis) * self;
}

Vector3 AxisRotateOn(Vector3 self, Vector3 pivot, float angleInDeg, Vector3 axis) {
    // The rotation turns about the origin, so the pivot is moved there first and added back
    // afterwards.
    return pivot + AxisRotate(self - pivot, angleInDeg, axis);
}

// Passing x before y puts 0 at up and lets the angle grow towards +x; z is ignored. (1, 0, 0)
// gives 90, the opposite sign to AngleFromUp for 2D vectors, which counts counterclockwise.
float AngleFromUp(Vector3 self, AngleDomain d) { return InDomain(std::atan2(self.x, self.y) * RadiansToDegrees, d); }
// With two points the angle is that of the direction from self to other.
float AngleFromUp(Vector3 self, Vector3 other, AngleDomain d) { return AngleFromUp(other - self, d); }
float AngleFromForward(Vector3 self, AngleDomain d) {
    // The same measure in the XZ plane: 0 along +z, 90 along +x, with y ignored.
    return InDomain(std::atan2(self.x, self.z) * RadiansToDegrees, d);
}
float AngleFromForward(Vector3 self, Vector3 other, AngleDomain d) { return AngleFromForward(other - self, d); }

Vector3 AngleNormalize(Vector3 self) {
    Vector3 result;
    for (int i = 0; i < 3; ++i)
        result[i] = MathUtil::ClampAngleInDomain(self[i], AngleDomain::From0To360);
    return result;
}

Vector3 AngleDelta(Vector3 self, Vector3 other) {
    return {Mathf::DeltaAngle(self.x, other.x), Mathf::DeltaAngle(self.y, other.y), Mathf::DeltaAngle(self.z, other.z)};
}

// A quarter turn takes +y to +z.
Vector3 RotateX(Vector3 v, float angleInRad) {
    float c = std::cos(angleInRad), s = std::sin(angleInRad);
    return {v.x, c * v.y - s * v.z, c * v.z + s * v.y};
}

// The sine signs are the reverse of those in RotateX and RotateZ, so that a quarter turn takes +z
// to +x and positive angles agree with GetYaw.
Vector3 RotateY(Vector3 v, float angleInRad) {
    float c = std::cos(angleInRad), s = std::sin(angleInRad);
    return {c * v.x + s * v.z, v.y, c * v.z - s * v.x};
}

// A quarter turn takes +x to +y.
Vector3 RotateZ(Vector3 v, float angleInRad) {
    float c = std::cos(angleInRad), s = std::sin(angleInRad);
    return {c * v.x - s * v.y, c * v.y + s * v.x, v.z};
}

// An upward vector has a negative pitch: (0, 1, 0) gives -π/2. This matches RotateX, so turning
// (0, 0, 1) by the pitch with RotateX and then by the yaw with RotateY restores the direction of
// v. atan2 also copes with a horizontal length of 0.
float GetPitch(Vector3 v) { return -std::atan2(v.y, std::sqrt(v.z * v.z + v.x * v.x)); }
float GetYaw(Vector3 v) { return std::atan2(v.x, v.z); }

Vector3 OffsetFrom(Vector3 self, Vector3 from) { return self - from; }
Vector3 OffsetTo(Vector3 self, Vector3 to) { return to - self; }
float DistanceTo(Vector3 self, Vector3 to) { return (self - to).Magnitude(); }
// Saves the square root; compare the result with a squared limit.
float SqrDistanceTo(Vector3 self, Vector3 to) { return (self - to).SqrMagnitude(); }

Vector3 RoundTo(Vector3 self, float xStep, float yStep, float zStep) {
    // Each axis has its own step, so the result lies on a grid that may differ by axis.
    return {FloatExtensions::RoundTo(self.x, xStep), FloatExtensions::RoundTo(self.y, yStep),
            FloatExtensions::RoundTo(self.z, zStep)};
}
Vector3 RoundTo(Vector3 self, Vector3 steps) { return RoundTo(self, steps.x, steps.y, steps.z); }
Vector3 RoundTo(Vector3 self, float step) { return RoundTo(self, step, step, step); }
Vector3 Snap(Vector3 self, Vector3 snapSettings) { return RoundTo(self, snapSettings); }
Vector3 Snap(Vector3 self, float snapValue) { return RoundTo(self, snapValue); }

Vector3 FloorTo(Vector3 self, float xStep, float yStep, float zStep) {
    return {FloatExtensions::FloorTo(self.x, xStep), FloatExtensions::FloorTo(self.y, yStep),
            FloatExtensions::FloorTo(self.z, zStep)};
}
Vector3 FloorTo(Vector3 self, float step) { return FloorTo(self, step, step, step); }
Vector3 CeilTo(Vector3 self, float xStep, float yStep, float zStep) {
    return {FloatExtensions::CeilTo(self.x, xStep), FloatExtensions::CeilTo(self.y, yStep),
            FloatExtensions::CeilTo(self.z, zStep)};
}
Vector3 CeilTo(Vector3 self, float step) { return CeilTo(self, step, step, step); }

Vector3 ToLocalVector(Vector3 self, const engine::Transform& transform) {
    engine::Transform* parent = transform.Parent();
    // The result is in the parent's space, the one the transform's own local values are given in.
    // A transform without a parent has no such space, and the vector stays as it is.
    return parent ? parent->InverseTransformVector(self) : self;
}

Vector3 ProjectPointOnPlane(Vector3 self, Vector3 planeOrigin, Vector3 planeNormal) {
    // The normal may have any length; without normalizing, the distance along it would be scaled.
    // The point (1, 5, 2) with a plane through the origin and normal (0, 2, 0) lands on (1, 0, 2).
    Vector3 n = planeNormal.Normalized();
    return self - n * Vector3::Dot(self - planeOrigin, n);
}

bool EpsilonEquals(Vector3 self, Vector3 compareTo) {
    for (int i = 0; i < 3; ++i)
        if (std::fabs(self[i] - compareTo[i]) > Mathf::Epsilon) return false;
    return true;
}

Vector3 ClampedTo(Vector3 self, float min, float max) {
    return {Mathf::Clamp(self.x, min, max), Mathf::Clamp(self.y, min, max), Mathf::Clamp(self.z, min, max)};
}

Vector3 TranslatedBy(Vector3 self, float x, float y) { return self + Vector3(x, y, 0); }
Vector3 TranslatedBy(Vector3 self, float x, float y, float z) { return self + Vector3(x, y, z); }
Vector3 MultiplyComponents(Vector3 self, float x, float y, float z) { return {self.x * x, self.y * y, self.z * z}; }
Vector3 MultipliedBy(Vector3 self, Vector3 o) { return {self.x * o.x, self.y * o.y, self.z * o.z}; }
// A zero component in the divisor gives infinity or NaN, not an error.
Vector3 DividedBy(Vector3 self, Vector3 o) { return {self.x / o.x, self.y / o.y, self.z / o.z}; }

engine::Bounds ComputeBounds(std::span<const Vector3> points) {
    constexpr float Largest = std::numeric_limits<float>::max();
    // Starting with the limits swapped lets the first point replace both. (0, 0, 0) and (4, 2, 0)
    // give the center (2, 1, 0) and the size (4, 2, 0). With no points the start values remain and
    // the size comes out negative, so callers should pass at least one.
    Vector3 min(Largest, Largest, Largest);
    Vector3 max = -min;
    for (Vector3 point : points) {
        min = Vector3::Min(min, point);
        max = Vector3::Max(max, point);
    }
    return engine::Bounds::FromCenterSize((min + max) * 0.5f, max - min);
}

bool AlmostEquals(Vector3 a, Vector3 b) {
    float squared = (a - b).SqrMagnitude();
    return std::fabs(squared - MathUtil::EpsilonSqr) < MathUtil::Epsilon;
}

} // namespace octolane::Vector3Extensions
