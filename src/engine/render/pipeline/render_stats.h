#pragma once

namespace engine {

/// What a frame cost the GPU, for tests and benchmarks. Counts are kept without graphics too.
struct RenderStats {
    int drawCalls = 0;        ///< Every draw submitted: shadows, sky, meshes, blits and overlays.
    int triangles = 0;        ///< Triangles submitted by those draws.
    int visibleItems = 0;     ///< Submeshes that passed culling, summed over cameras.
    int culledItems = 0;      ///< Submeshes that culling left out, summed over cameras.
    int instancedBatches = 0; ///< Draws that took more than one instance.
    int cameras = 0;          ///< Camera passes.
    int shadowPasses = 0;
};

} // namespace engine
