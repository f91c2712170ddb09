/*
 * Keeps three parallel arrays in step, so that one index means the same vertex in all of them.
 * setSize gives them their common length, and the other methods rewrite elements in place. Range
 * methods use checked access: an index outside the batch, or a negative one turned huge by the
 * cast, throws std::out_of_range after the earlier elements were already handled.
 */
#include "graphics/text/vertex_batch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace octolane {

using engine::Vector2;
using engine::Vector3;

void VertexBatch::setSize(int size) {
    auto length = static_cast<size_t>(std::max(size, 0));
    vertices.resize(length);
    colors.resize(length, engine::Color(0, 0, 0, 0));
    uvs.resize(length);
}

void VertexBatch::computeXYBoundingBox(int index, int count, Vector2& min, Vector2& max) const {
    // The lowest float is -max(); numeric_limits::min() would be the smallest positive one and
    // spoil boxes lying wholly below zero.
    constexpr float Largest = std::numeric_limits<float>::max();
    min = {Largest, Largest};
    max = {-Largest, -Largest};
    for (int i = index; i < index + count; ++i) {
        const Vector3& p = vertices.at(static_cast<size_t>(i));
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
}

Vector2 VertexBatch::getDimension() const {
    Vector2 min;
    Vector2 max;
    computeXYBoundingBox(0, Count(), min, max);
    // Positions (1, 2) and (4, 6) give (3, 4).
    return {max.x - min.x, max.y - min.y};
}

void VertexBatch::translate(Vector3 translation) { translate(0, Count(), translation); }

void VertexBatch::translate(int index, int count, Vector3 translation) {
    for (int i = index; i < index + count; ++i)
        vertices.at(static_cast<size_t>(i)) += translation;
}

void VertexBatch::colorize(int index, int count, engine::Color color) {
    for (int i = index; i < index + count; ++i)
        colors.at(static_cast<size_t>(i)) = color;
}

void VertexBatch::setAlpha(int index, int count, float alpha) {
    for (int i = index; i < index + count; ++i)
        colors.at(static_cast<size_t>(i)).a = alpha;
}

void VertexBatch::setVertex(int index, float x, float y, float u, float v, engine::Color color) {
    auto at = static_cast<size_t>(index);
    vertices.at(at).x = x;
    vertices.at(at).y = y;
    uvs.at(at) = {u, v};
    colors.at(at) = color;
}

void VertexBatch::alignVerticesOnIntegers() {
    for (Vector3& p : vertices) {
        // Drops the fraction: 2.7 becomes 2 and -2.7 becomes -2.
        p.x = std::trunc(p.x);
        p.y = std::trunc(p.y);
    }
}

} // namespace octolane
