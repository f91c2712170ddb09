/*
 * Supplies the integer counterpart of Vector2 for cell positions and sizes, with arithmetic that
 * stays in int and has no division or length. Results must fit in int, since signed overflow is
 * undefined.
 */
#pragma once

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

/// Integer grid coordinates in 2D. Equality is exact.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}

    // Unchecked, as in Vector2: any index but 0 reaches y.
    constexpr int& operator[](int i) { return i == 0 ? x : y; }
    constexpr int operator[](int i) const { return i == 0 ? x : y; }

    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    constexpr Vector2Int& operator+=(Vector2Int o) { return *this = *this + o; }
    constexpr Vector2Int& operator-=(Vector2Int o) { return *this = *this - o; }
    constexpr Vector2Int& operator*=(int s) { return *this = *this * s; }
    // Compares both components exactly, unlike the tolerance that Vector2 uses.
    constexpr bool operator==(const Vector2Int&) const = default;
};

} // namespace engine
