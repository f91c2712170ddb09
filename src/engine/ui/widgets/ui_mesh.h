#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

/// One corner of UI geometry, in the element's own space.
struct UIVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv;
};

/// Triangles of UI geometry, clockwise seen from the front: what a graphic gives its canvas to draw.
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    /// A quad from its corners: bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br);
    /// A rectangle with its UVs spread over the UV rectangle.
    void AddRect(const Rect& rect, const Rect& uv, Color32 color);
    /// A fan around the first vertex through the others, in order.
    void AddFan(std::span<const UIVertex> fan);
    /// Its triangles one vertex after another, three a triangle, with no sharing.
    std::vector<UIVertex> TriangleStream() const;
    /// Triangles given three vertices each.
    void AddTriangleStream(const std::vector<UIVertex>& stream);
};

} // namespace engine
