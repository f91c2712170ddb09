/*
 * Holds the Vector3 operations that need trigonometry or several steps. SlerpUnclamped treats
 * direction and length apart, turning the unit direction about an axis and interpolating the
 * length. SmoothDamp advances a spring by one step and carries its state between calls in the
 * caller's velocity.
 */
#include "engine/math/vector3.h"

namespace engine {

namespace {
// A unit vector perpendicular to the unit vector n.
Vector3 AnyPerpendicular(Vector3 n) {
    Vector3 p = Vector3::Cross(n, Vector3::Right());
    // When n lies along Right the first cross product vanishes; Up cannot be parallel to n as
    // well.
    if (p.SqrMagnitude() < 1e-6f) p = Vector3::Cross(n, Vector3::Up());
    return p.Normalized();
}
// Rodrigues' rotation of the unit vector v about the unit axis by radians.
Vector3 Turn(Vector3 v, Vector3 axis, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.0f - c));
}
} // namespace

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float la = a.Magnitude(), lb = b.Magnitude();
    // Too short to have a usable direction, so blend in a straight line.
    if (la < 1e-5f || lb < 1e-5f) return LerpUnclamped(a, b, t);
    Vector3 da = a / la, db = b / lb;
    float angle = std::acos(Mathf::Clamp(Dot(da, db), -1.0f, 1.0f));
    Vector3 axis = Cross(da, db);
    // Parallel directions leave no axis. Same way: only the length changes. Opposite: any
    // perpendicular axis serves, so (0, 0, 2) to (0, 0, -4) at t = 0.5 passes through (3, 0, 0).
    if (axis.SqrMagnitude() < 1e-12f) {
        if (Dot(da, db) > 0.0f) return da * Mathf::LerpUnclamped(la, lb, t);
        axis = AnyPerpendicular(da);
    }
    return Turn(da, axis.Normalized(), angle * t) * Mathf::LerpUnclamped(la, lb, t);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Polynomial approximation of exp(-x), which stays between 0 and 1 for positive x.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limiting the distance to maxSpeed * smoothTime limits the speed; the spring then aims at a
    // nearer, temporary target.
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vector3 originalTo = target;
    target = current - change;
    Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Tested against the real target, not the temporary one; a positive dot means output lies
    // beyond it.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) { // overshot
        output = originalTo;
        currentVelocity = Zero();
    }
    return output;
}

} // namespace engine
