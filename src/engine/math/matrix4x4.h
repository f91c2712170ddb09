#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

/// A 4x4 matrix acting on column vectors (M * v), stored column-major: m[column * 4 + row], as OpenGL takes it.
///
/// Projections map a left-handed view, in which the camera looks down +z, to OpenGL clip space: x, y and z in -1..1
/// after the divide, z = -1 at the near plane and +1 at the far one, and w = view z.
///
/// Scale: MultiplyVector on a TRS includes the scale (it is the upper 3x3); a transform's direction mapping uses its
/// rotation alone.
struct Matrix4x4 {
    float m[16] = {};

    static Matrix4x4 Zero() { return {}; }
    static Matrix4x4 Identity();
    /// Translation * rotation * scale. A zero scale is fine: the matrix is singular but finite.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Scale(Vector3 scale);
    /// Perspective projection for a camera looking down +z: fovY in degrees, near and far > 0. The result has
    /// (0,0) = f / aspect, (1,1) = f, (2,2) = (far + near) / (far - near), (2,3) = -2 far near / (far - near),
    /// (3,2) = 1, where f = 1 / tan(fovY / 2). Degenerate arguments (aspect 0, near == far, fov 0) give Identity.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    /// Orthographic projection of the box to -1..1 (near at z = -1, looking down +z); Identity for an empty box.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    /// The transform of an object at `from` facing `to` (its +z towards `to`, +y near up). The view matrix of a
    /// camera placed so is its Inverse().
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up = Vector3::Up());

    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    Vector4 GetColumn(int column) const {
        return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2], m[column * 4 + 3]};
    }
    Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }

    /// The inverse; the zero matrix when this one is singular (a zero scale), so nothing downstream sees NaN.
    Matrix4x4 Inverse() const;
    float Determinant() const;
    /// A point through the full matrix, divided by the resulting w (no divide when w is 0).
    Vector3 MultiplyPoint(Vector3 p) const;
    /// A point through the affine part only (rotation, scale, translation).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    /// A direction through the upper 3x3: includes scale, ignores translation.
    Vector3 MultiplyVector(Vector3 v) const;
    /// The rotation of the upper 3x3 with scale taken out; Identity-safe for zero scales (a zero axis is rebuilt from
    /// the other two, and with two or more zero axes the rotation is as much as can be told).
    Quaternion Rotation() const;
    /// The length of each basis column; x is negative when the matrix mirrors.
    Vector3 LossyScale() const;

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    /// Exact, element by element.
    bool operator==(const Matrix4x4& o) const;
};

} // namespace engine
