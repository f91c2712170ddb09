/*
 * Gathers consecutive draws with the same atlas, texture and material into one mesh. Only the last
 * batch is compared, since joining an earlier one would change the drawing order.
 */
#include "engine/ui/drawing/ui_draw_batches.h"

namespace engine {
UIDrawBatches::UIDrawBatches() : batches(ExpectedBatches) {
    for (UIDrawBatch& batch : batches) {
        batch.mesh.vertices.reserve(ExpectedVertices);
        batch.mesh.indices.reserve(ExpectedIndices);
    }
}

UIMesh& UIDrawBatches::For(const GlyphAtlas* atlas, Texture2D* texture, Material* material) {
    if (count > 0) {
        UIDrawBatch& last = batches[count - 1];
        if (last.atlas == atlas && last.texture == texture && last.material == material) return last.mesh;
    }
    // Growing may move the batches, so a mesh returned earlier must not be held across calls.
    if (count == batches.size()) batches.emplace_back();
    UIDrawBatch& batch = batches[count++];
    batch.mesh.Clear();
    batch.atlas = atlas;
    batch.texture = texture;
    batch.material = material;
    return batch.mesh;
}

} // namespace engine
