/*
 * Builds rotations from angles, axes and directions, blends them, and converts them back to Euler
 * angles or an angle with its axis. Constructors that take directions normalise them first and
 * fall back to Identity when one is zero. Normalize is the common last step or first step for most
 * of the others, and it also replaces unusable quaternions with Identity. Since q and -q are the
 * same rotation, the blending and angle code has to allow for either sign.
 */
#include "engine/math/quaternion.h"

namespace engine {

namespace {

// Degrees wrapped into 0..360, with -0 and a rounded 360 read as 0.
float Wrap360(double degrees) {
    // fmod keeps the sign of its input, so -90 needs the added 360 to become 270. A tiny negative
    // such as -1e-9 ends just below 360 and rounds to 360 in the cast, so the last check must look
    // at the float.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    float result = static_cast<float>(wrapped);
    return (result >= 360.0f || result == 0.0f) ? 0.0f : result;
}

// The rotation whose columns are the orthonormal right, up and forward (computed in double for precision).
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    double m00 = r.x, m10 = r.y, m20 = r.z;
    double m01 = u.x, m11 = u.y, m21 = u.z;
    double m02 = f.x, m12 = f.y, m22 = f.z;
    double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // In each branch s is four times the component set to 0.25 * s. Choosing a branch where that
    // component is large keeps the divisor away from zero. A half turn about y has a trace of -1
    // and m11 = 1, giving s = 4 and qy = 1.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    return {static_cast<float>(qx / n), static_cast<float>(qy / n), static_cast<float>(qz / n),
            static_cast<float>(qw / n)};
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Pi / 360 converts degrees to radians and halves them in one step, as quaternions store half
    // angles.
    double hx = x * (Mathf::Pi / 360.0), hy = y * (Mathf::Pi / 360.0), hz = z * (Mathf::Pi / 360.0);
    double cx = std::cos(hx), sx = std::sin(hx), cy = std::cos(hy), sy = std::sin(hy);
    double cz = std::cos(hz), sz = std::sin(hz);
    // qy * qx * qz
    double qw = cy * cx * cz + sy * sx * sz;
    double qx = cy * sx * cz + sy * cx * sz;
    double qy = sy * cx * cz - cy * sx * sz;
    double qz = cy * cx * sz - sy * sx * cz;
    return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    double length = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (length < 1e-12 || !std::isfinite(length)) return Identity();
    double half = angle * (Mathf::Pi / 360.0);
    // Dividing by the length here normalises the axis as it is scaled, so callers may pass one of
    // any length.
    double s = std::sin(half) / length;
    return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
            static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    Vector3 r = Vector3::Cross(up, f);
    // Up is parallel to forward or zero, so no sideways axis can be found from it.
    if (r.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::Forward(), f);
    r.Normalize();
    // f and r are perpendicular unit vectors, so u needs no normalising. It replaces the given up,
    // which may lean towards forward.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.Normalized(), b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
    float d = Vector3::Dot(a, b);
    // For opposite directions the cross product and 1 + d both approach zero, leaving no axis to
    // normalise. Right serves to find a perpendicular one, or Up when a itself lies along x.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and w is 1 + cos, which is the half-angle quaternion times
    // a common factor that Normalize removes. From +z to +x this is (0, 1, 0, 1), which becomes 90
    // degrees about y.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float n = Dot(q, q);
    if (n < 1e-20f) return Identity();
    // Dividing the conjugate by the squared length also inverts quaternions that are not unit
    // length: w = 2 alone gives 2 / 4 = 0.5.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float n = std::sqrt(Dot(q, q));
    if (n < 1e-10f || !std::isfinite(n)) return Identity();
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    // Negating b keeps its rotation but picks the shorter of the two arcs.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa, wb;
    // sin(theta) nears zero for close rotations, so plain linear weights replace the division; the
    // final Normalize restores unit length.
    if (d > 0.9995f) {
        wa = 1.0f - t;
        wb = t;
    } else {
        float theta = std::acos(Mathf::Min(d, 1.0f));
        float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
    // acos would magnify rounding error near 1 into a visible angle. The exact 0 is also what
    // RotateTowards tests before it divides.
    if (d > 0.9999999f) return 0.0f;
    return 2.0f * std::acos(Mathf::Min(d, 1.0f)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. The cap at 1 prevents overshoot; a
    // negative limit turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Vector3 Quaternion::EulerAngles() const {
    Quaternion q = Normalized();
    double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Entries of the rotation matrix R = Ry * Rx * Rz.
    double r02 = 2.0 * (qx * qz + qw * qy);
    double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    double r10 = 2.0 * (qx * qy + qw * qz);
    double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double r12 = 2.0 * (qy * qz - qw * qx);
    double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double r20 = 2.0 * (qx * qz - qw * qy);
    // This root is never negative, so x comes out within -90..90 before wrapping. Euler(100, 0, 0)
    // therefore reads back as (80, 180, 180), which is the same rotation.
    double cosX = std::sqrt(r10 * r10 + r11 * r11);
    double ax = std::atan2(-r12, cosX);
    double ay, az;
    if (cosX < 1e-5) { // gimbal lock: all the turn about the vertical goes into y
        // The entries used in the other branch all vanish here, but with z taken as 0, r00 is cos
        // y and -r20 is sin y. Euler(90, 30, 10) reads back as about (90, 20, 0).
        ay = std::atan2(-r20, r00);
        az = 0.0;
    } else {
        ay = std::atan2(r02, r22);
        az = std::atan2(r10, r11);
    }
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;
    return {Wrap360(ax * toDegrees), Wrap360(ay * toDegrees), Wrap360(az * toDegrees)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalized();
    double s = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
    if (s < 1e-7) {
        angle = 0.0f;
        axis = Vector3::Right();
        return;
    }
    // atan2 stays accurate for small turns, where acos of w would not. A negative w gives an angle
    // above 180: minus the 90 degree yaw reads as 270 about -y.
    angle = static_cast<float>(2.0 * std::atan2(s, double(q.w)) * (180.0 / 3.14159265358979323846));
    axis = Vector3{static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
}

} // namespace engine
