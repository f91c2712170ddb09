#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/draw_order.h"
#include "engine/render/pipeline/kept_items.h"
#include "engine/render/pipeline/render_stats.h"
#include "engine/render/pipeline/still_items.h"
#include "engine/render/resources/bitmap.h"
#include "engine/render/resources/material_properties.h"

namespace engine {

class Camera;
class GlRenderer;
class Light;
class Material;
class Mesh;
class Renderer;

/// The drawing state of a run: what there is to draw (renderers, cameras, lights, meshes queued for the frame,
/// overlays), the frame's counters, and the scratch lists that the passes reuse. It hooks the frame's draw stage the
/// first time it is used in a run.
class FrameState {
public:
    FrameState();
    ~FrameState();

    static FrameState& Get();
    /// Frees what the pipeline keeps on the GPU, before the context goes.
    static void ReleaseGpu();

    template <class T>
    void Register(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    void Unregister(std::vector<T*>& list, T* item) {
        auto found = std::find(list.begin(), list.end(), item);
        if (found != list.end()) list.erase(found);
    }

    /// Renderers join the list of what draws as they are enabled and leave it as they are disabled, at once and in
    /// constant time: the last one takes the place of the one that leaves. Those that keep no items join the list
    /// that each pass asks as well.
    void AddRenderer(Renderer& renderer);
    void RemoveRenderer(Renderer& renderer);
    const std::vector<Renderer*>& ActiveRenderers() const { return renderers; }

    /// Enabled cameras by depth, ties in the order in which they were enabled.
    void SortedCameras(std::vector<Camera*>& result) const;

    void RenderFrame();
    void RenderCamera(Camera& camera);
    void RenderOverlays();
    /// The GPU side, made when there is a context; nullptr without one.
    GlRenderer* Gpu();

    struct QueuedMesh {
        Ref<Mesh> mesh;
        Ref<Material> material;
        Matrix4x4 localToWorld;
        MaterialProperties block;
        int layer = 0;
        int submesh = 0;
        bool hasBlock = false;
        bool castShadows = true;
        int sortingOrder = 0;
    };
    struct Overlay {
        int id = 0;
        int order = 0;
        std::function<void()> draw;
    };

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<QueuedMesh> queued;
    size_t queuedCount = 0; ///< Entries of `queued` in use this frame; the rest are kept for reuse.
    std::vector<Overlay> overlays;
    int nextOverlayId = 1;

    KeptItems keptItems;
    StillItems stillItems{keptItems};

    RenderStats stats; ///< The last frame's.
    RenderStats frame; ///< The frame under way.
    uint64_t frameNumber = 1;

    bool keepFrames = false;
    Bitmap lastFrame;
    std::filesystem::path saveNext;

private:
    /// The lists of one more depth of camera passes, with room for a busy level's pass.
    void AddPassDepth();
    /// Fills in what sorting and batching read many times, from the material's traits of this frame. False when the
    /// material draws nothing.
    bool Classify(DrawItem& item) const;
    void Collect(Camera& camera, DrawList& list);
    void Cull(const Camera& camera, DrawList& list, std::vector<const DrawItem*>& visible);
    /// Draws the sun's shadow map for what the camera sees (shadow_pass.cpp).
    void DrawShadows(Camera& camera, Light& sun, const std::vector<const DrawItem*>& visible);
    void DrawOpaque(std::vector<const DrawItem*>& items, const Camera& camera, const Vector3& cameraPosition);
    void DrawTransparent(std::vector<const DrawItem*>& items, const Vector3& cameraPosition);
    /// Counts one draw of the batch, and its triangles, in the frame's counters: those of the mesh drawn, which is
    /// the batch's own or its caster.
    void CountDraw(std::span<const DrawItem* const> batch, const Mesh& drawn);
    void ReadBackFrame();

    std::vector<Renderer*> renderers;     ///< Enabled, in active objects.
    std::vector<Renderer*> passRenderers; ///< Those of `renderers` that keep no items.
    std::unique_ptr<GlRenderer> gpu;
    bool inFrame = false; ///< Within RenderFrame, whose will-render callbacks have been called.
    int passDepth = 0;    ///< Camera passes under way: a camera may render another from its callbacks.
    std::vector<std::unique_ptr<DrawList>> lists;
    // A deque keeps each depth's lists in place while a render from inside a render adds the next depth.
    std::deque<std::vector<const DrawItem*>> visibleLists, opaqueLists, transparentLists, casterLists;
    std::vector<Camera*> cameraScratch;
    std::vector<SortedDraw> sortScratch;
    /// The orders in which one camera's items last came out of their sorts, where its next sorts start from: each
    /// camera sees items of its own, which would spoil the order that another camera left.
    struct CameraOrders {
        ObjectHandle camera;
        KeptOrder opaque{KeptOrder::List::Opaque};
        KeptOrder casters{KeptOrder::List::Casters};
    };
    /// The camera's orders, made the first time that it has something to sort, in the place of a camera gone where
    /// there is one.
    CameraOrders& OrdersOf(const Camera& camera);
    /// A deque, so that a render from inside a render may add orders while the outer one's are in use.
    std::deque<CameraOrders> cameraOrders;
    Matrix4x4 shadowMatrix;
    bool shadowsReady = false;
};

} // namespace engine
