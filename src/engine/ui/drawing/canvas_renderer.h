#pragma once

namespace engine {

/// Draws the screen-space canvases, then what immediate-mode calls drew, over every camera in the renderer's
/// overlay pass: in screen pixels, blended, without a depth test. Glyph atlases go to the GPU when they change.
namespace CanvasRenderer {

/// Adds the overlay pass for this run; later calls do nothing.
void Install();
/// Makes ready the materials of pictures that are first drawn in play; a canvas asks as it loads.
void KeepRoomForPictures();

} // namespace CanvasRenderer
} // namespace engine
