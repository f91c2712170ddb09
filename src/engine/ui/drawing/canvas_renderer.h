#pragma once

namespace engine {

/// Draws the screen-space canvases, then what immediate-mode calls drew, over every camera in the renderer's
/// overlay pass: in screen pixels, blended, without a depth test. Glyph atlases go to the GPU when they change.
namespace CanvasRenderer {

/// Adds the overlay pass for this run; later calls do nothing.
void Install();

} // namespace CanvasRenderer
} // namespace engine
