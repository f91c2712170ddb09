#pragma once

#include <vector>

#include "engine/ui/widgets/ui_mesh.h"

namespace engine {

class Canvas;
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

/// The triangles of canvases in the order they are drawn: canvases by sorting order, elements parents first and
/// siblings in order. What draws them does so without a depth test, over the level.
namespace CanvasDrawList {

void Append(const Canvas& canvas, std::vector<UIDrawBatch>& batches);
/// Every enabled canvas that is laid over the screen, in screen pixels, fitted to the screen first.
std::vector<UIDrawBatch> Overlay();

} // namespace CanvasDrawList
} // namespace engine
