#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace octolane {

/// Three parallel vertex arrays of equal length: positions, colours and texture coordinates. Ranges are `count`
/// vertices from `index`; range operations never allocate.
class VertexBatch {
public:
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Color> colors;
    std::vector<engine::Vector2> uvs;

    int Count() const { return static_cast<int>(vertices.size()); }
    /// Keeps the leading vertices; new ones are all zero.
    void setSize(int size);
    VertexBatch Duplicate() const { return *this; }

    /// An empty range leaves min at the largest floats and max at the most negative.
    void computeXYBoundingBox(int index, int count, engine::Vector2& min, engine::Vector2& max) const;
    engine::Vector2 getDimension() const;
    void translate(engine::Vector3 translation);
    void translate(int index, int count, engine::Vector3 translation);
    void colorize(int index, int count, engine::Color color);
    void setAlpha(int index, int count, float alpha);
    /// x and y of the position (z untouched), texture coordinate and colour of one vertex.
    void setVertex(int index, float x, float y, float u, float v, engine::Color color);
    /// x and y truncated toward zero.
    void alignVerticesOnIntegers();
};

} // namespace octolane
