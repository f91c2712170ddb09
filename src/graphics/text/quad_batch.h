#pragma once

#include <memory>

#include "engine/math/rect.h"
#include "graphics/text/vertex_batch.h"

namespace engine {
class Mesh;
}

namespace octolane {

/// A vertex batch seen as consecutive quads of four vertices (4q, 4q+1, 4q+2, 4q+3), laid out from the top-left
/// corner downward and clockwise; vertices 4q and 4q+2 are opposite corners. Ranges are given in quads.
class QuadBatch {
public:
    QuadBatch();
    /// Works on the caller's batch itself, not on a copy.
    explicit QuadBatch(std::shared_ptr<VertexBatch> vb);

    VertexBatch& GetVertexBatch() { return *vertexBatch; }
    const VertexBatch& GetVertexBatch() const { return *vertexBatch; }
    /// Whole quads; a remainder of vertices is left out.
    int Count() const { return vertexBatch->Count() / 4; }
    void setSize(int size) { vertexBatch->setSize(4 * size); }
    QuadBatch Duplicate() const;
    void Set(const QuadBatch& qb);

    /// Two texture corners: top-left and bottom-right; z of the position is not used.
    void setQuad(int index, engine::Vector3 position, engine::Vector2 dimension, engine::Vector2 uvtl,
                 engine::Vector2 uvbr, engine::Color color);
    void setQuad(int index, engine::Vector3 position, engine::Vector2 dimension, engine::Vector2 uvtl,
                 engine::Vector2 uvtr, engine::Vector2 uvbl, engine::Vector2 uvbr, engine::Color color);
    /// Mirrors the texture along the quad's 4q/4q+2 diagonal.
    void flipUvs(int index);

    engine::Rect getBounds() const { return getBounds(0, Count()); }
    /// Around corners 4q and 4q+2 of each quad; the zero rectangle for no quads.
    engine::Rect getBounds(int index, int count) const;
    void translate(engine::Vector3 translation) { translate(0, Count(), translation); }
    void translate(int index, int count, engine::Vector3 translation);
    /// Each quad by its own random offset within ±amount.
    void scramble(engine::Vector3 amount) { scramble(0, Count(), amount); }
    void scramble(int index, int count, engine::Vector3 amount);
    /// Each side moves out by (factor − 1) times the quad's size, so the size becomes (2·factor − 1) times as large.
    void scale(float factor) { scale(0, Count(), factor); }
    void scale(int index, int count, float scale);
    /// Toward the same vertices of the target; the factor is clamped to 0..1.
    void lerpGeometry(const QuadBatch& target, float factor) { lerpGeometry(0, Count(), target, factor); }
    void lerpGeometry(int index, int count, const QuadBatch& target, float factor);
    void alignVerticesOnIntegers() { vertexBatch->alignVerticesOnIntegers(); }
    void colorize(int index, int count, engine::Color color) { vertexBatch->colorize(4 * index, 4 * count, color); }
    void setAlpha(float alpha) { setAlpha(0, Count(), alpha); }
    void setAlpha(int index, int count, float alpha) { vertexBatch->setAlpha(4 * index, 4 * count, alpha); }

    /// Refills `reuse`, or a new mesh; nothing, and `reuse` untouched, when there are no quads.
    engine::Mesh* CreateMesh(engine::Mesh* reuse) const;

private:
    std::shared_ptr<VertexBatch> vertexBatch;
};

} // namespace octolane
