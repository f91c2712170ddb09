#pragma once

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace engine {

/// A rotation. Euler angles are degrees, applied z first, then x, then y (roll, pitch, yaw); a yaw of +90 turns +z
/// into +x. q * r applies r first, then q.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    /// Rotates z degrees about z, then x about x, then y about y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    /// Turns angle degrees about axis (any length); Identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    /// The rotation whose +z is the normalised forward exactly and whose +y is as near up as it can be.
    /// Identity for a zero forward; when up is parallel to forward, the shortest turn from +z to forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    /// The shortest turn from one direction to another; for opposite ones, 180 degrees about some perpendicular
    /// axis. Identity when either is zero.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion q);
    /// Spherical interpolation the short way round; t clamped to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Turns from towards to by at most maxDegreesDelta.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    /// The angle in degrees (0..180) of the turn from a to b.
    static float Angle(Quaternion a, Quaternion b);
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Unit length; Identity for a (near) zero quaternion.
    static Quaternion Normalize(Quaternion q);

    Quaternion Normalized() const { return Normalize(*this); }
    /// Euler angles in 0..360 such that Euler(EulerAngles()) is this rotation. At x = 90 or 270 (gimbal lock) the
    /// whole turn about the vertical goes into y and z is 0.
    Vector3 EulerAngles() const;
    /// angle in 0..360 degrees and a unit axis; Right() as the axis of no rotation.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    constexpr Quaternion operator*(Quaternion r) const {
        return {w * r.x + x * r.w + y * r.z - z * r.y, w * r.y + y * r.w + z * r.x - x * r.z,
                w * r.z + z * r.w + x * r.y - y * r.x, w * r.w - x * r.x - y * r.y - z * r.z};
    }
    /// Rotates a vector.
    constexpr Vector3 operator*(Vector3 v) const {
        // v + 2w (q x v) + 2 q x (q x v)
        Vector3 q{x, y, z};
        Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
    /// The same rotation: |dot| close to 1 (q and -q are equal).
    constexpr bool operator==(Quaternion o) const {
        float d = Dot(*this, o);
        return d > 0.999999f || d < -0.999999f;
    }
};

} // namespace engine
