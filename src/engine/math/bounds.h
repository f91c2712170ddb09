#pragma once

#include <utility>

#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

/// An axis-aligned box: its centre and its extents (half the size). Bounds{c, e} takes the extents.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    static constexpr Bounds FromCenterSize(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr void SetMinMax(Vector3 min, Vector3 max) { *this = FromMinMax(min, max); }
    constexpr void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
    constexpr void Encapsulate(const Bounds& b) {
        SetMinMax(Vector3::Min(Min(), b.Min()), Vector3::Max(Max(), b.Max()));
    }
    /// Grows the size by amount on each axis (the extents by half of it).
    constexpr void Expand(float amount) { extents += Vector3::One() * (amount * 0.5f); }
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }
    /// Surface inclusive.
    constexpr bool Contains(Vector3 p) const {
        Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    /// Touching counts.
    constexpr bool Intersects(const Bounds& b) const {
        Vector3 lo = Min(), hi = Max(), blo = b.Min(), bhi = b.Max();
        return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z && hi.z >= blo.z;
    }
    /// The point of the box nearest to p (p itself inside).
    constexpr Vector3 ClosestPoint(Vector3 p) const { return Vector3::Min(Vector3::Max(p, Min()), Max()); }
    constexpr float SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).SqrMagnitude(); }
    /// True when the ray hits the box; distance is where it enters, 0 when the origin is inside.
    bool IntersectRay(const Ray& ray, float& distance) const {
        float tMin = 0.0f, tMax = Mathf::Infinity;
        Vector3 lo = Min(), hi = Max();
        for (int i = 0; i < 3; ++i) {
            float o = ray.origin[i], d = ray.direction[i];
            if (d == 0.0f) {
                if (o < lo[i] || o > hi[i]) return false;
                continue;
            }
            float t0 = (lo[i] - o) / d, t1 = (hi[i] - o) / d;
            if (t0 > t1) std::swap(t0, t1);
            tMin = Mathf::Max(tMin, t0);
            tMax = Mathf::Min(tMax, t1);
            if (tMin > tMax) return false;
        }
        distance = tMin;
        return true;
    }
};

} // namespace engine
