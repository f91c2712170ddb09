#pragma once

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector_int.h"

namespace engine {

/// An axis-aligned rectangle from (x, y), width and height. It holds its minimum edges but not its maximum ones.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    /// Each setter moves one edge and keeps the opposite one.
    constexpr void SetXMin(float v) { width = XMax() - v, x = v; }
    constexpr void SetYMin(float v) { height = YMax() - v, y = v; }
    constexpr void SetXMax(float v) { width = v - x; }
    constexpr void SetYMax(float v) { height = v - y; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Position() const { return {x, y}; }

    /// Minimum edges inclusive, maximum edges exclusive.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    /// True when the interiors share some area (touching edges do not overlap).
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax();
    }
    /// Normalised coordinates (clamped to 0..1) of a point; 0 along an empty side.
    static constexpr Vector2 PointToNormalized(const Rect& r, Vector2 point) {
        return {Mathf::InverseLerp(r.x, r.XMax(), point.x), Mathf::InverseLerp(r.y, r.YMax(), point.y)};
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// A rectangle of whole cells: it holds x .. x + width - 1 and y .. y + height - 1.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int XMin() const { return x; }
    constexpr int YMin() const { return y; }
    constexpr int XMax() const { return x + width; }
    constexpr int YMax() const { return y + height; }
    constexpr Vector2Int Min() const { return {x, y}; }
    constexpr Vector2Int Max() const { return {XMax(), YMax()}; }
    constexpr Vector2Int Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vector2Int p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    constexpr bool operator==(const RectInt&) const = default;
};

} // namespace engine
