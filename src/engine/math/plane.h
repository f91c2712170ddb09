#pragma once

#include <cmath>

#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

/// The points p with Dot(normal, p) + distance == 0; the normal is unit length (zero for a degenerate plane).
struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(Vector3 normal, float distance) : normal(normal.Normalized()), distance(distance) {}
    Plane(Vector3 normal, Vector3 point) : normal(normal.Normalized()), distance(-Vector3::Dot(this->normal, point)) {}
    /// Through three points, facing the side from which they run clockwise (left-handed).
    Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vector3::Cross(b - a, c - a), a) {}

    /// Signed: positive on the side the normal points to.
    constexpr float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    /// True when the ray meets the plane ahead of its origin. enter is the distance along the ray (negative when the
    /// plane is behind; 0 when the ray is parallel).
    bool Raycast(const Ray& ray, float& enter) const {
        float along = Vector3::Dot(ray.direction, normal);
        float toPlane = -GetDistanceToPoint(ray.origin);
        if (std::fabs(along) < 1e-12f) {
            enter = 0.0f;
            return false;
        }
        enter = toPlane / along;
        return enter > 0.0f;
    }
};

} // namespace engine
