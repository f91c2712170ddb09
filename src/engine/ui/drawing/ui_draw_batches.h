#pragma once

#include <span>
#include <vector>

#include "engine/ui/widgets/ui_mesh.h"

namespace engine {

struct GlyphAtlas;
class Material;
class Texture2D;

/// A run of UI triangles that share one texture, in world space (screen pixels for a screen-space canvas).
struct UIDrawBatch {
    UIMesh mesh;
    const GlyphAtlas* atlas = nullptr; ///< Coverage that multiplies the vertex alpha.
    Texture2D* texture = nullptr;      ///< A picture that multiplies the vertex colour; both nullptr for plain colour.
    Material* material = nullptr;      ///< Drawn with a copy of this that shows `texture`; nullptr for the UI's own.
};

/// Batches that are filled anew each frame. Clearing keeps every batch and the room in its lists, so that a frame
/// that draws what the last one drew allocates nothing.
class UIDrawBatches {
public:
    // Room made up front, so that what play shows for the first time finds it ready.
    static constexpr size_t ExpectedBatches = 8;
    static constexpr size_t ExpectedVertices = 512; ///< Of one batch: a screenful of panels and a few lines of text.
    static constexpr size_t ExpectedIndices = ExpectedVertices / 4 * 6; ///< Six for the four corners of each quad.

    UIDrawBatches();

    void Clear() { count = 0; }
    /// The mesh to add to: the last batch's when it draws with the same atlas, texture and material, else a new one.
    UIMesh& For(const GlyphAtlas* atlas, Texture2D* texture, Material* material = nullptr);

    std::span<const UIDrawBatch> Batches() const { return {batches.data(), count}; }

private:
    std::vector<UIDrawBatch> batches;
    size_t count = 0; ///< Batches in use; those past it wait, emptied, for a later frame.
};

} // namespace engine
