/*
 * Builds transforms and projections, applies them to points and directions, and takes them apart
 * again into rotation and scale. TRS is the common builder: translation, scale and LookAt go
 * through it, while the projections fill in their elements directly. Elements left unset stay 0
 * from the member initialiser, and the builders count on that. No method changes the matrix it is
 * called on; results are returned by value. Degenerate input yields Identity from the projections
 * and the zero matrix from Inverse.
 */
#include "engine/math/matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // The element formulas hold only for a unit quaternion; any other length would leak into the
    // scale. Each rotation column is multiplied by one scale component, which applies the scale
    // before the rotation. A 90 degree yaw has y = w = 0.7071, so column 2 becomes (1, 0, 0) *
    // scale.z and +z turns into +x.
    Quaternion q = rotation.Normalized();
    float x = q.x, y = q.y, z = q.z, w = q.w;
    Matrix4x4 r;
    r(0, 0) = (1 - 2 * (y * y + z * z)) * scale.x;
    r(1, 0) = (2 * (x * y + w * z)) * scale.x;
    r(2, 0) = (2 * (x * z - w * y)) * scale.x;
    r(0, 1) = (2 * (x * y - w * z)) * scale.y;
    r(1, 1) = (1 - 2 * (x * x + z * z)) * scale.y;
    r(2, 1) = (2 * (y * z + w * x)) * scale.y;
    r(0, 2) = (2 * (x * z + w * y)) * scale.z;
    r(1, 2) = (2 * (y * z - w * x)) * scale.z;
    r(2, 2) = (1 - 2 * (x * x + y * y)) * scale.z;
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) { return TRS(offset, Quaternion::Identity(), Vector3::One()); }
Matrix4x4 Matrix4x4::Scale(Vector3 scale) { return TRS(Vector3::Zero(), Quaternion::Identity(), scale); }

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    float t = std::tan(fovYDegrees * 0.5f * Mathf::Deg2Rad);
    // Each of these values would put a division by zero or a non-finite number into the elements
    // below.
    if (aspect == 0.0f || nearPlane == farPlane || t == 0.0f || !std::isfinite(t)) return Identity();
    float f = 1.0f / t;
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // With near 1 and far 3 this is 2 and the next element is -3. A point at z = 1 gives (2 - 3) /
    // 1 = -1, and one at z = 3 gives (6 - 3) / 3 = 1.
    r(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    r(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    // Copies view z into w, so the later divide shrinks distant points. Element (3,3) must stay 0
    // for w to be exactly z.
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    if (left == right || bottom == top || nearPlane == farPlane) return Identity();
    Matrix4x4 r;
    // Each axis gets a scale here and an offset below: left 0 and right 4 give 0.5 and -1, so x =
    // 0 lands on -1 and x = 4 on 1.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (farPlane - nearPlane);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

Matrix4x4 Matrix4x4::Inverse() const {
    const float* a = m;
    double inv[16];
    // Cofactors, already stored in transposed position, so dividing them by the determinant gives
    // the inverse. The cast on the first factor of each product makes the whole product run in
    // double, where three or four multiplied floats neither overflow nor lose small terms to float
    // rounding.
    inv[0] = double(a[5]) * a[10] * a[15] - double(a[5]) * a[11] * a[14] - double(a[9]) * a[6] * a[15] +
             double(a[9]) * a[7] * a[14] + double(a[13]) * a[6] * a[11] - double(a[13]) * a[7] * a[10];
    inv[4] = -double(a[4]) * a[10] * a[15] + double(a[4]) * a[11] * a[14] + double(a[8]) * a[6] * a[15] -
             double(a[8]) * a[7] * a[14] - double(a[12]) * a[6] * a[11] + double(a[12]) * a[7] * a[10];
    inv[8] = double(a[4]) * a[9] * a[15] - double(a[4]) * a[11] * a[13] - double(a[8]) * a[5] * a[15] +
             double(a[8]) * a[7] * a[13] + double(a[12]) * a[5] * a[11] - double(a[12]) * a[7] * a[9];
    inv[12] = -double(a[4]) * a[9] * a[14] + double(a[4]) * a[10] * a[13] + double(a[8]) * a[5] * a[14] -
              double(a[8]) * a[6] * a[13] - double(a[12]) * a[5] * a[10] + double(a[12]) * a[6] * a[9];
    inv[1] = -double(a[1]) * a[10] * a[15] + double(a[1]) * a[11] * a[14] + double(a[9]) * a[2] * a[15] -
             double(a[9]) * a[3] * a[14] - double(a[13]) * a[2] * a[11] + double(a[13]) * a[3] * a[10];
    inv[5] = double(a[0]) * a[10] * a[15] - double(a[0]) * a[11] * a[14] - double(a[8]) * a[2] * a[15] +
             double(a[8]) * a[3] * a[14] + double(a[12]) * a[2] * a[11] - double(a[12]) * a[3] * a[10];
    inv[9] = -double(a[0]) * a[9] * a[15] + double(a[0]) * a[11] * a[13] + double(a[8]) * a[1] * a[15] -
             double(a[8]) * a[3] * a[13] - double(a[12]) * a[1] * a[11] + double(a[12]) * a[3] * a[9];
    inv[13] = double(a[0]) * a[9] * a[14] - double(a[0]) * a[10] * a[13] - double(a[8]) * a[1] * a[14] +
              double(a[8]) * a[2] * a[13] + double(a[12]) * a[1] * a[10] - double(a[12]) * a[2] * a[9];
    inv[2] = double(a[1]) * a[6] * a[15] - double(a[1]) * a[7] * a[14] - double(a[5]) * a[2] * a[15] +
             double(a[5]) * a[3] * a[14] + double(a[13]) * a[2] * a[7] - double(a[13]) * a[3] * a[6];
    inv[6] = -double(a[0]) * a[6] * a[15] + double(a[0]) * a[7] * a[14] + double(a[4]) * a[2] * a[15] -
             double(a[4]) * a[3] * a[14] - double(a[12]) * a[2] * a[7] + double(a[12]) * a[3] * a[6];
    inv[10] = double(a[0]) * a[5] * a[15] - double(a[0]) * a[7] * a[13] - double(a[4]) * a[1] * a[15] +
              double(a[4]) * a[3] * a[13] + double(a[12]) * a[1] * a[7] - double(a[12]) * a[3] * a[5];
    inv[14] = -double(a[0]) * a[5] * a[14] + double(a[0]) * a[6] * a[13] + double(a[4]) * a[1] * a[14] -
              double(a[4]) * a[2] * a[13] - double(a[12]) * a[1] * a[6] + double(a[12]) * a[2] * a[5];
    inv[3] = -double(a[1]) * a[6] * a[11] + double(a[1]) * a[7] * a[10] + double(a[5]) * a[2] * a[11] -
             double(a[5]) * a[3] * a[10] - double(a[9]) * a[2] * a[7] + double(a[9]) * a[3] * a[6];
    inv[7] = double(a[0]) * a[6] * a[11] - double(a[0]) * a[7] * a[10] - double(a[4]) * a[2] * a[11] +
             double(a[4]) * a[3] * a[10] + double(a[8]) * a[2] * a[7] - double(a[8]) * a[3] * a[6];
    inv[11] = -double(a[0]) * a[5] * a[11] + double(a[0]) * a[7] * a[9] + double(a[4]) * a[1] * a[11] -
              double(a[4]) * a[3] * a[9] - double(a[8]) * a[1] * a[7] + double(a[8]) * a[3] * a[5];
    inv[15] = double(a[0]) * a[5] * a[10] - double(a[0]) * a[6] * a[9] - double(a[4]) * a[1] * a[10] +
              double(a[4]) * a[2] * a[9] + double(a[8]) * a[1] * a[6] - double(a[8]) * a[2] * a[5];
    // Expands along the first column, a[0] to a[3], reusing cofactors computed above. For a
    // uniform scale of 2, inv[0] is 4 and det is 8, so the first element becomes 0.5.
    double det = double(a[0]) * inv[0] + double(a[1]) * inv[4] + double(a[2]) * inv[8] + double(a[3]) * inv[12];
    Matrix4x4 r;
    // r is still all zeros here. Testing the reciprocal also catches a NaN determinant and one so
    // small that 1 / det overflows. There is no larger tolerance: a scale of 0.00001 has a
    // determinant near 1e-15 and is still inverted.
    if (det == 0.0 || !std::isfinite(1.0 / det)) return r;
    for (int i = 0; i < 16; ++i) {
        r.m[i] = static_cast<float>(inv[i] / det);
        // The quotient can fit a double yet overflow to infinity as a float. One such element
        // discards the whole result, so callers get a complete inverse or zeros, not a mixture.
        if (!std::isfinite(r.m[i])) return Matrix4x4{};
    }
    return r;
}

float Matrix4x4::Determinant() const {
    const Matrix4x4& a = *this;
    // Expansion along row 0 with alternating signs. This works in float, whereas Inverse computes
    // its own determinant in double, so the two can disagree for nearly singular matrices.
    auto minor = [&](int c0, int c1, int c2) {
        // 3x3 determinant of rows 1..3 and the given columns
        return a(1, c0) * (a(2, c1) * a(3, c2) - a(2, c2) * a(3, c1)) -
               a(1, c1) * (a(2, c0) * a(3, c2) - a(2, c2) * a(3, c0)) +
               a(1, c2) * (a(2, c0) * a(3, c1) - a(2, c1) * a(3, c0));
    };
    return a(0, 0) * minor(1, 2, 3) - a(0, 1) * minor(0, 2, 3) + a(0, 2) * minor(0, 1, 3) - a(0, 3) * minor(0, 1, 2);
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p, 1.0f);
    // Affine matrices give w = 1 and the divide changes nothing; a Perspective matrix gives w =
    // view z, so points in the camera's own plane come back undivided.
    if (r.w == 0.0f) return r.XYZ();
    return r.XYZ() / r.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    // Ignores the bottom row, so it matches MultiplyPoint only when that row is 0, 0, 0, 1, as TRS
    // makes it. A perspective matrix needs MultiplyPoint.
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Quaternion Matrix4x4::Rotation() const {
    Vector3 right = GetColumn(0).XYZ(), up = GetColumn(1).XYZ(), forward = GetColumn(2).XYZ();
    // The limit is on squared length, so an axis shorter than about 1e-6 counts as missing.
    // Forward comes first because rebuilding up needs it. A missing right axis needs no repair,
    // since LookRotation derives its own from up and forward.
    if (forward.SqrMagnitude() < 1e-12f) forward = Vector3::Cross(right, up);
    if (up.SqrMagnitude() < 1e-12f) up = Vector3::Cross(forward, right);
    if (forward.SqrMagnitude() < 1e-12f) {
        // Two axes are gone: keep what is left, turned the shortest way.
        if (up.SqrMagnitude() >= 1e-12f) return Quaternion::FromToRotation(Vector3::Up(), up);
        if (right.SqrMagnitude() >= 1e-12f) return Quaternion::FromToRotation(Vector3::Right(), right);
        return Quaternion::Identity();
    }
    // Up could not be rebuilt, so forward is the only usable axis and the turn about it is
    // unknown.
    if (up.SqrMagnitude() < 1e-12f) return Quaternion::FromToRotation(Vector3::Forward(), forward);
    // Any mirroring is dropped here, because right is derived again from the other two axes.
    // LossyScale puts it back as a negative x, so the two results belong together.
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::LossyScale() const {
    Vector3 s{GetColumn(0).XYZ().Magnitude(), GetColumn(1).XYZ().Magnitude(), GetColumn(2).XYZ().Magnitude()};
    Vector3 c0 = GetColumn(0).XYZ(), c1 = GetColumn(1).XYZ(), c2 = GetColumn(2).XYZ();
    // A negative triple product means the columns are mirrored. The sign always goes to x,
    // whichever axis was flipped: a scale of (1, -2, 1) reads back as (-1, 2, 1), with the
    // rotation from Rotation making up the difference. Two negative axes cancel and read as
    // positive.
    if (Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0.0f) s.x = -s.x;
    return s;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            // Row of this times column of o, so in a * b the matrix b acts on a vector first.
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += (*this)(row, k) * o(k, column);
            r(row, column) = sum;
        }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    Vector4 r;
    // v.w weights the translation column: 1 moves a point, 0 leaves a direction unmoved.
    for (int row = 0; row < 4; ++row)
        r[row] = (*this)(row, 0) * v.x + (*this)(row, 1) * v.y + (*this)(row, 2) * v.z + (*this)(row, 3) * v.w;
    return r;
}

bool Matrix4x4::operator==(const Matrix4x4& o) const {
    for (int i = 0; i < 16; ++i)
        if (m[i] != o.m[i]) return false;
    return true;
}

} // namespace engine
