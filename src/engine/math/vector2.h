/*
 * Supplies the 2D value type whose operators return new values and whose geometry helpers are
 * static functions built on dot products and squared lengths. Compound assignments go through the
 * binary operators, so a change to one of those reaches both forms. Lengths are compared squared
 * where possible, leaving the square root for results that need it. Equality is approximate, which
 * matters when vectors are used as keys or compared in chains.
 */
#pragma once

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

/// A point or direction in 2D: x right, y up.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Right() { return {1, 0}; }

    // No range check: 0 selects x and every other index selects y.
    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Unit length, or zero when the length is below 1e-5.
    Vector2 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Zero();
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // A zero s is not caught; the components become infinite or NaN by float rules.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    /// Component-wise.
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    // Each component has its own divisor, so a single zero in o spoils only that component.
    constexpr Vector2 operator/(Vector2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    /// True when the squared distance is below 1e-10.
    constexpr bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// The z of the 3D cross product: positive when b is counter-clockwise from a.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    /// v turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // t outside 0..1 extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0), where Lerp stops
    // at (10, 0).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    /// Unsigned angle in degrees, 0..180; 0 when either vector is zero.
    static float Angle(Vector2 from, Vector2 to) {
        // One root of the product equals the product of both lengths and saves a second sqrt.
        float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        // Rounding can push the cosine of parallel vectors just past 1, where acos would return
        // NaN, hence the clamp.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    /// Degrees, positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to) { return Angle(from, to) * Mathf::Sign(Cross(from, to)); }
    // Steps along the straight line without passing the target. From (0, 0) to (3, 4) with a step
    // of 1, sqr is 25, the factor 1/5 and the result (0.6, 0.8). A negative step moves away from
    // the target.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 delta = target - current;
        float sqr = delta.SqrMagnitude();
        // The zero test comes first so that a negative step at the target cannot divide by zero
        // below. The sign test is needed because squaring would make a negative step look like a
        // positive one.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
        return current + delta * (maxDistanceDelta / std::sqrt(sqr));
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float sqr = v.SqrMagnitude();
        // A zero vector takes the first branch whatever maxLength is, so the division never sees a
        // zero length.
        return sqr <= maxLength * maxLength ? v : v * (maxLength / std::sqrt(sqr));
    }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

} // namespace engine
