/*
 * Writes and moves text quads inside a shared `VertexBatch`, turning a quad index into a vertex
 * index by multiplying by four. Copying a `QuadBatch` copies only the pointer, so both copies edit
 * the same vertices; `Duplicate` and `Set` build a new batch instead. Edits stay in the batch's
 * arrays until `CreateMesh` hands them to an engine mesh.
 */
#include "graphics/text/quad_batch.h"

#include <algorithm>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/render/resources/mesh.h"

namespace octolane {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int QuadCorners = 4;
constexpr int QuadIndices = 6;

} // namespace

QuadBatch::QuadBatch() : vertexBatch(std::make_shared<VertexBatch>()) {}

QuadBatch::QuadBatch(std::shared_ptr<VertexBatch> vb) : vertexBatch(std::move(vb)) {}

QuadBatch QuadBatch::Duplicate() const { return QuadBatch(std::make_shared<VertexBatch>(vertexBatch->Duplicate())); }

void QuadBatch::Set(const QuadBatch& qb) { vertexBatch = std::make_shared<VertexBatch>(qb.vertexBatch->Duplicate()); }

void QuadBatch::setQuad(int index, Vector3 position, Vector2 dimension, Vector2 uvtl, Vector2 uvbr,
                        engine::Color color) {
    setQuad(index, position, dimension, uvtl, {uvbr.x, uvtl.y}, {uvtl.x, uvbr.y}, uvbr, color);
}

// With y pointing up, a quad anchored at its top needs a negative height: position (0, 10) and
// dimension (5, -10) give the corners (0, 10), (0, 0), (5, 0), (5, 10).
void QuadBatch::setQuad(int index, Vector3 position, Vector2 dimension, Vector2 uvtl, Vector2 uvtr, Vector2 uvbl,
                        Vector2 uvbr, engine::Color color) {
    int v = QuadCorners * index;
    float x = position.x;
    float y = position.y;
    vertexBatch->setVertex(v, x, y, uvtl.x, uvtl.y, color);
    vertexBatch->setVertex(v + 1, x, y + dimension.y, uvbl.x, uvbl.y, color);
    vertexBatch->setVertex(v + 2, x + dimension.x, y + dimension.y, uvbr.x, uvbr.y, color);
    vertexBatch->setVertex(v + 3, x + dimension.x, y, uvtr.x, uvtr.y, color);
}

void QuadBatch::flipUvs(int index) {
    auto v = static_cast<size_t>(index) * QuadCorners;
    std::swap(vertexBatch->uvs.at(v + 1), vertexBatch->uvs.at(v + 3));
}

engine::Rect QuadBatch::getBounds(int index, int count) const {
    // Without quads the infinite start values would survive the loop and end up in the rectangle.
    if (count <= 0) return {};
    Vector2 min{engine::Mathf::Infinity, engine::Mathf::Infinity};
    Vector2 max = -min;
    for (int q = index; q < index + count; ++q) {
        // Two opposite corners bound an axis-aligned quad, and feeding both into min and max makes
        // the sign of its height irrelevant.
        for (int corner : {0, 2}) {
            const Vector3& p = vertexBatch->vertices.at(static_cast<size_t>(q) * QuadCorners + corner);
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        }
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void QuadBatch::translate(int index, int count, Vector3 translation) {
    vertexBatch->translate(QuadCorners * index, QuadCorners * count, translation);
}

void QuadBatch::scramble(int index, int count, Vector3 amount) {
    for (int q = index; q < index + count; ++q) {
        float x = engine::Random::Range(-amount.x, amount.x);
        float y = engine::Random::Range(-amount.y, amount.y);
        float z = engine::Random::Range(-amount.z, amount.z);
        // One offset serves all four corners, so the quad keeps its shape.
        translate(q, 1, {x, y, z});
    }
}

void QuadBatch::scale(int index, int count, float scale) {
    float s = scale - 1;
    if (s == 0 || count < 1) return;
    std::vector<Vector3>& p = vertexBatch->vertices;
    for (int q = index; q < index + count; ++q) {
        auto v = static_cast<size_t>(q) * QuadCorners;
        // Both offsets are measured before a corner moves, since moving one would change the size
        // they derive from. A quad 10 wide with factor 1.5 has s = 0.5 and ox = 5, so it grows to
        // 20 around its centre.
        float ox = (p.at(v + 2).x - p.at(v + 1).x) * s;
        float oy = (p.at(v).y - p.at(v + 1).y) * s;
        p.at(v) += {-ox, oy, 0};
        p.at(v + 1) += {-ox, -oy, 0};
        p.at(v + 2) += {ox, -oy, 0};
        p.at(v + 3) += {ox, oy, 0};
    }
}

// The target needs at least as many vertices as the range reaches, or `at` throws. Colours and
// texture coordinates stay as they are.
void QuadBatch::lerpGeometry(int index, int count, const QuadBatch& target, float factor) {
    for (int i = QuadCorners * index; i < QuadCorners * (index + count); ++i) {
        auto at = static_cast<size_t>(i);
        vertexBatch->vertices.at(at) =
            Vector3::Lerp(vertexBatch->vertices.at(at), target.vertexBatch->vertices.at(at), factor);
    }
}

engine::Mesh* QuadBatch::CreateMesh(engine::Mesh* reuse) const {
    int quads = Count();
    if (quads == 0) return nullptr;
    engine::Mesh& mesh = reuse ? *reuse : engine::Mesh::Create("Text");
    // A reused mesh may hold indices beyond a now shorter vertex list, so they are cleared before
    // the vertices change.
    mesh.SetTriangles(std::span<const int>{}, 0, false);
    mesh.SetVertices(vertexBatch->vertices);
    mesh.SetUvs(vertexBatch->uvs);
    mesh.SetColors(vertexBatch->colors);
    std::vector<int> indices;
    indices.reserve(static_cast<size_t>(quads) * QuadIndices);
    for (int q = 0; q < quads; ++q) {
        int v = QuadCorners * q;
        // Two triangles share the 0-2 diagonal; quad 1 yields 4, 5, 6 and 4, 6, 7.
        for (int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(v + corner);
    }
    mesh.SetTriangles(indices);
    return &mesh;
}

} // namespace octolane
