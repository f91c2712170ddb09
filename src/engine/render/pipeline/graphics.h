#pragma once

#include <functional>

#include "engine/math/matrix4x4.h"
#include "engine/render/pipeline/render_stats.h"

namespace engine {

class Material;
class MaterialPropertyBlock;
class Mesh;
class RenderTexture;
class Texture;

/// Which GPU there is to draw with.
enum class GraphicsMode {
    None,     ///< No context: culling, sorting and counts happen, pixels do not.
    Software, ///< A renderer on the CPU: no multisampling.
    Gpu,
};

/// Drawing outside renderers: meshes for one frame, immediate draws, blits, overlays, and the frame's counters.
class Graphics {
public:
    static GraphicsMode Mode();

    /// Draws the mesh in this frame, for every camera whose culling mask holds the layer, as if a renderer held it.
    /// Blended meshes of one queue are drawn by sortingOrder first, then far to near.
    static void DrawMesh(Mesh& mesh, const Matrix4x4& localToWorld, Material& material, int layer = 0,
                         const MaterialPropertyBlock* block = nullptr, int submesh = 0, bool castShadows = true,
                         int sortingOrder = 0);
    /// Draws the mesh at once into the current target, with the current view: a camera's in its PostRender (its
    /// PreRender comes before the camera has set anything up, so that it may still change the camera), the pixel
    /// view inside an overlay.
    static void DrawMeshNow(Mesh& mesh, const Matrix4x4& localToWorld, Material& material, int submesh = 0,
                            const MaterialPropertyBlock* block = nullptr);
    /// Copies the source into the destination (the screen when nullptr), stretched, through the material's shader
    /// when one is given.
    static void Blit(Texture& source, RenderTexture* destination, Material* material = nullptr);

    /// Adds a drawing pass after every camera, in a pixel view of the screen (origin bottom left, z towards the
    /// viewer ignored) with no depth test, as canvases want. Lower orders draw first. Returns an id for removal.
    static int AddOverlay(int order, std::function<void()> draw);
    static void RemoveOverlay(int id);

    /// Counters of the last frame drawn.
    static const RenderStats& Stats();
    /// GPU objects alive now: buffers, textures, programs, framebuffers.
    static int LiveGpuObjects();

    /// Waits until the GPU has carried out everything submitted, for timing.
    static void Finish();

    /// Draws the frame: every camera by depth, then the overlays, then shows it. The frame's draw stage calls it.
    static void RenderFrame();
};

} // namespace engine
