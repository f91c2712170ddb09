#pragma once

#include <span>

#include "engine/ui/drawing/ui_draw_batches.h"

namespace engine {

class Canvas;

/// The triangles of canvases in the order they are drawn: canvases by sorting order, elements parents first and
/// siblings in order. What draws them does so without a depth test, over the level.
namespace CanvasDrawList {

void Append(const Canvas& canvas, UIDrawBatches& batches);
/// Every enabled canvas that is laid over the screen, in screen pixels, fitted to the screen first. The batches are
/// the run's own, refilled by the next call.
std::span<const UIDrawBatch> Overlay();

} // namespace CanvasDrawList
} // namespace engine
