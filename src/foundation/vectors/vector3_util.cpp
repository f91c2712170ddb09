/*
 * Computes directions and points without keeping state of its own; only the random sources it
 * draws from change. The sphere forms scale a unit sample by the radius, mirror it for a
 * half-sphere, and add the position last. The box and vector forms all end in the GetRandomVector
 * that takes six limits.
 */
#include "foundation/vectors/vector3_util.h"

#include "engine/math/random.h"
#include "foundation/random/random_sources.h"

namespace octolane::Vector3Util {

using engine::Vector3;

Vector3 ReflectDirection(Vector3 inDirection, Vector3 normal) {
    Vector3 d = inDirection.Normalized();
    Vector3 n = normal.Normalized();
    // With both inputs at unit length, subtracting twice the normal part keeps the length: (0.71,
    // -0.71, 0) on (0, 1, 0) gives (0.71, 0.71, 0). The normal's sign doesn't matter, since it
    // enters twice.
    return (d - n * (2.0f * Vector3::Dot(d, n))).Normalized();
}

// atLength isn't clamped, so 0.5 is the middle and 1.5 lies beyond the end. A path along z has a
// zero side vector and gets no noise.
Vector3 GetPointOnPath(Vector3 from, Vector3 to, float atLength, float minNoise, float maxNoise) {
    Vector3 base = from + (to - from) * atLength;
    Vector3 n = (to - from).Normalized();
    // The components swapped, not the perpendicular: along a diagonal the noise runs along the path.
    Vector3 side(n.y, n.x, 0);
    bool flip = RandomBool::Next();
    float amount = engine::Random::Range(minNoise, maxNoise);
    return flip ? base - side * amount : base + side * amount;
}

bool IsInsideCone(Vector3 point, Vector3 coneOrigin, Vector3 coneDirection, float coneAngle, float maxDistance,
                  float& angle, float& distance) {
    Vector3 offset = point - coneOrigin;
    distance = offset.Magnitude();
    // A point exactly at maxDistance is outside. The angle of 0 set here doesn't mean "on the
    // axis", so read it only when the result is true; distance is valid either way.
    if (!(maxDistance > distance)) {
        angle = 0;
        return false;
    }
    angle = Vector3::Angle(coneDirection, offset);
    // coneAngle is the full opening: 60 accepts angles below 30.
    return angle < coneAngle * 0.5f;
}

Vector3 GetPointInsideSphere(Vector3 position, float radius) {
    return position + engine::Random::InsideUnitSphere() * radius;
}

Vector3 GetPointOnSphere(float radius) { return engine::Random::OnUnitSphere() * radius; }
Vector3 GetPointOnSphere(Vector3 position, float radius) { return position + GetPointOnSphere(radius); }

namespace {
// Only the sign of the dot product counts, so the normal needn't be unit length. Mirroring keeps
// the distance from the origin, which is why it must come before any position is added.
Vector3 OnSideOf(Vector3 point, Vector3 normal) { return Vector3::Dot(point, normal) < 0 ? -point : point; }
} // namespace

Vector3 GetPointInsideHalfSphere(float radius, Vector3 normal) {
    return OnSideOf(engine::Random::InsideUnitSphere() * radius, normal);
}
Vector3 GetPointOnHalfSphere(float radius, Vector3 normal) {
    return OnSideOf(engine::Random::OnUnitSphere() * radius, normal);
}
Vector3 GetPointInsideHalfSphere(Vector3 position, float radius, Vector3 normal) {
    return position + GetPointInsideHalfSphere(radius, normal);
}
Vector3 GetPointOnHalfSphere(Vector3 position, float radius, Vector3 normal) {
    return position + GetPointOnHalfSphere(radius, normal);
}

Vector3 GetPointInsideBox(Vector3 position, Vector3 size) { return position + GetRandomVector(size.x, size.y, size.z); }

Vector3 GetRandomVector(float xRange, float yRange, float zRange) {
    return GetRandomVector(-xRange, xRange, -yRange, yRange, -zRange, zRange);
}
Vector3 GetRandomVector(Vector3 range) { return GetRandomVector(range.x, range.y, range.z); }
Vector3 GetRandomVector(float range) { return GetRandomVector(range, range, range); }

Vector3 GetRandomVector(float xRangeMin, float xRangeMax, float yRangeMin, float yRangeMax, float zRangeMin,
                        float zRangeMax) {
    float x = RandomFloat::Range(xRangeMin, xRangeMax);
    float y = RandomFloat::Range(yRangeMin, yRangeMax);
    float z = RandomFloat::Range(zRangeMin, zRangeMax);
    return {x, y, z};
}

Vector3 GetRandomVector() { return GetRandomVector(0.5f, 0.5f, 0.5f); }
Vector3 insideBox() { return GetRandomVector(); }

} // namespace octolane::Vector3Util
