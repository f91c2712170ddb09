/*
 * Draws a frame and keeps the lists it is drawn from. RenderFrame runs the will-render callbacks,
 * hands the enabled cameras to RenderCamera in depth order, then draws the overlays, reads pixels
 * back if asked and presents. A camera pass goes through Collect, Cull, a split into opaque and
 * transparent, the sun's shadows, opaque draws, sky and transparent draws. Passes can nest through
 * camera callbacks, so their lists are kept per depth, while the counters in `frame` and the
 * shadow state are shared. The counts are kept up even when Gpu gives nullptr.
 */
#include "engine/render/pipeline/frame_state.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/math/mathf.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/pipeline/culling.h"
#include "engine/render/pipeline/graphics.h"
#include "engine/render/resources/asset_pool.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/light.h"
#include "engine/render/scene/render_settings.h"
#include "engine/render/scene/renderer.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

RunLocal<FrameState> frameState;

constexpr int TransparentQueue = 2500; ///< Queues from here up are blended and sorted back to front.

// Room made when the run starts, so that what play shows for the first time finds the lists ready.
constexpr size_t ExpectedRenderers = 2048; ///< Enabled at once, in every loaded scene.
constexpr size_t ExpectedQueued = 64;      ///< Meshes queued for one frame.
constexpr size_t ExpectedCameras = 8;

// Gathers the light, ambient and fog values for one camera pass. The shadow fields are not touched
// here: RenderCamera fills them in once the shadow map is drawn.
PassSetup MakePass(const Camera& camera, Light* sun) {
    const RenderSettingsValues& settings = RenderSettings::Get();
    PassSetup pass;
    pass.view = camera.WorldToCameraMatrix();
    pass.projection = camera.ProjectionMatrix();
    pass.cameraPosition = camera.GetTransform().Position();
    if (sun) {
        pass.hasSun = true;
        // The light shines along its forward axis, so the direction towards it is the opposite
        // one.
        pass.towardSun = -sun->GetTransform().Forward();
        Color c = sun->GetColor();
        // Intensity is folded into the colour: a red of 0.5 at intensity 2 is passed on as 1.0.
        // Alpha stays 1 whatever the intensity.
        pass.sunColor = {c.r * sun->Intensity(), c.g * sun->Intensity(), c.b * sun->Intensity(), 1};
    }
    float intensity = settings.ambientIntensity;
    pass.ambientMode = settings.ambientMode;
    pass.ambientSky = settings.ambientSkyColor * intensity;
    pass.ambientEquator = settings.ambientEquatorColor * intensity;
    pass.ambientGround = settings.ambientGroundColor * intensity;
    pass.fog = settings.fog;
    pass.fogMode = settings.fogMode;
    pass.fogColor = settings.fogColor;
    pass.fogDensity = settings.fogDensity;
    pass.fogStart = settings.fogStartDistance;
    pass.fogEnd = settings.fogEndDistance;
    return pass;
}

} // namespace

FrameState::FrameState() {
    renderers.reserve(ExpectedRenderers);
    passRenderers.reserve(ExpectedRenderers);
    queued.reserve(ExpectedQueued);
    cameraScratch.reserve(ExpectedCameras);
    sortScratch.reserve(DrawList::ExpectedItems);
    // Makes the lists of the outermost pass now, so that the first camera finds them with their
    // room reserved.
    AddPassDepth();
    // From here on, moves of tracked transforms reach the mesh renderers that follow them, which
    // are marked as changed and rebuilt at the next Collect.
    Transform::SetTrackerHandler(TransformTracker::Drawing, &KeptItems::TransformChanged);
    World::AddStageHook(Stage::Draw, [] { FrameState::Get().RenderFrame(); });
    World::AddStageHook(Stage::Teardown, [] { FrameState::ReleaseGpu(); });
}

FrameState::~FrameState() = default;

FrameState& FrameState::Get() { return *frameState; }

// Drops the renderer but not the state. A later call to Gpu would make a new one if a context is
// still ready.
void FrameState::ReleaseGpu() { Get().gpu.reset(); }

GlRenderer* FrameState::Gpu() {
    // Before the two colons, gpu can only name the namespace; on its own, as in the lines below,
    // it is the member. Readiness is asked on each call, so callers must be prepared for nullptr
    // each time.
    if (!gpu::Ready()) return nullptr;
    if (!gpu) gpu = std::make_unique<GlRenderer>();
    return gpu.get();
}

namespace {

// The renderer stores its own index in the list, which is what lets Leave work without a search. A
// slot of 0 or more means that it is in already, so joining twice does nothing. The accessors are
// template arguments so that one body serves both lists, each with a slot of its own.
template <int (Renderer::*Get)() const, void (Renderer::*Set)(int)>
void Join(std::vector<Renderer*>& list, Renderer& renderer) {
    if ((renderer.*Get)() >= 0) return;
    (renderer.*Set)(static_cast<int>(list.size()));
    list.push_back(&renderer);
}

template <int (Renderer::*Get)() const, void (Renderer::*Set)(int)>
void Leave(std::vector<Renderer*>& list, Renderer& renderer) {
    int slot = (renderer.*Get)();
    if (slot < 0) return;
    // With five entries and slot 1 leaving, the entry at 4 moves to 1 and is told its new slot,
    // then the tail is popped. When the one leaving is itself the last, it is first given its own
    // slot again, so its slot must be set to -1 after that and not before. The list's order is not
    // kept.
    Renderer* last = list.back();
    list[static_cast<size_t>(slot)] = last;
    (last->*Set)(slot);
    list.pop_back();
    (renderer.*Set)(-1);
}

} // namespace

void FrameState::AddRenderer(Renderer& renderer) {
    Join<&Renderer::ActiveSlot, &Renderer::SetActiveSlot>(renderers, renderer);
    if (!renderer.KeepsItems()) Join<&Renderer::PassSlot, &Renderer::SetPassSlot>(passRenderers, renderer);
}

// There is no need to ask KeepsItems here: Leave ignores a renderer whose slot is negative.
void FrameState::RemoveRenderer(Renderer& renderer) {
    Leave<&Renderer::ActiveSlot, &Renderer::SetActiveSlot>(renderers, renderer);
    Leave<&Renderer::PassSlot, &Renderer::SetPassSlot>(passRenderers, renderer);
}

void FrameState::SortedCameras(std::vector<Camera*>& result) const {
    result.clear();
    for (Camera* camera : cameras)
        if (camera->IsActiveAndEnabled()) result.push_back(camera);
    // std::sort does not keep equal elements in order, so cameras of the same depth need the
    // sequence to decide between them.
    std::sort(result.begin(), result.end(), [](Camera* a, Camera* b) {
        if (a->Depth() != b->Depth()) return a->Depth() < b->Depth();
        return a->Sequence() < b->Sequence();
    });
}

void FrameState::RenderFrame() {
    AssetPool::ReleaseDestroyed();
    // The counters are cleared before the callbacks, so that what those draw at once counts
    // towards this frame.
    frame = {};
    inFrame = true;
    World::WillRenderCallbacks();
    SortedCameras(cameraScratch);
    // With no camera nothing else would clear the screen, so it is cleared to black here, before
    // any overlays are drawn.
    if (cameraScratch.empty()) {
        if (GlRenderer* gl = Gpu()) {
            gl->BindTarget(0, {0, 0, Screen::Width(), Screen::Height()});
            gl->Clear(true, true, Color::Black());
        }
    }
    // A camera's callbacks may enable or disable cameras: walk a copy.
    std::vector<Camera*>& order = cameraScratch;
    for (size_t i = 0; i < order.size(); ++i) {
        Camera* camera = order[i];
        // An earlier camera's callbacks may have destroyed or disabled this one since the list was
        // made.
        if (!ObjectTable::Find(camera->Handle()) || !camera->IsActiveAndEnabled()) continue;
        RenderCamera(*camera);
    }
    RenderOverlays();
    // Reads the screen after the overlays, so that they are in the picture, and before it is
    // presented.
    if (keepFrames || !saveNext.empty()) ReadBackFrame();
    if (Gpu()) Window::Present();
    inFrame = false;
    // Queued meshes last until here because every camera of the frame collects them again.
    queuedCount = 0;
    stats = frame;
    ++frameNumber;
}

void FrameState::ReadBackFrame() {
    GlRenderer* gl = Gpu();
    if (!gl) return;
    gl->ReadPixels({0, 0, Screen::Width(), Screen::Height()}, lastFrame);
    // The path is cleared after one save, so a request yields one picture. Without a GPU the
    // method has returned above and the request stays pending.
    if (!saveNext.empty()) {
        lastFrame.SavePng(saveNext);
        saveNext.clear();
    }
}

// Cull calls this before it looks at the item's position, and the queue and transparency it writes
// stay on the item for the split and the sorts that follow.
bool FrameState::Classify(DrawItem& item) const {
    const Material::DrawTraits& traits = item.material->TraitsForFrame(frameNumber);
    if (!traits.drawable) return false;
    item.queue = traits.queue;
    // Either sign is enough: a blended material in queue 2000 is transparent, and so is an
    // unblended one in queue 2500.
    item.transparent = traits.queue >= TransparentQueue || traits.blended;
    // A fade through a property block blends as much as one through the material.
    if (item.block && item.block->GetColor(ShaderProperty::Color(), item.material->GetColor()).a < 1.0f)
        item.transparent = true;
    return true;
}

// Fills the list from three sources: items kept from frame to frame, renderers asked anew in each
// pass, and meshes queued for this frame. Seal closes the list once all are in.
void FrameState::Collect(Camera& camera, DrawList& list) {
    list.Clear();
    list.camera = &camera;
    list.cameraPosition = camera.GetTransform().Position();
    uint32_t mask = camera.CullingMask();
    // Renderers that changed rebuild their items here, so this must come before the kept layers
    // and items are read.
    keptItems.Refresh();
    // With kept layers 0101 and a mask of 0111 the result is 0101, the same as the kept layers, so
    // the whole list is taken without looking at single items. With a mask of 0001 it differs, and
    // each item is checked. Removing an item does not clear its layer's bit, which at worst leads
    // to the slower walk.
    const uint32_t keptLayers = keptItems.Layers() & mask;
    if (keptLayers == keptItems.Layers())
        list.Refer(keptItems.Items());
    else if (keptLayers != 0)
        for (DrawItem* item : keptItems.Items())
            if ((mask & (1u << item->layer)) != 0) list.Refer(*item);
    // Resting items are not copied into the list. It only notes where they are and which layers to
    // take, and Cull goes through them cell by cell.
    if (keptLayers != 0 && keptItems.Resting().Count() > 0) {
        list.resting = &keptItems.Resting();
        list.restingLayers = mask;
    }
    // Renderers may come and go from their callbacks; index, and check each one still draws.
    for (size_t i = 0; i < passRenderers.size(); ++i) {
        Renderer* renderer = passRenderers[i];
        if ((mask & (1u << renderer->Object().Layer())) == 0 || !renderer->IsActiveAndEnabled()) continue;
        World::Guard(*renderer, [&] { renderer->Collect(list); });
    }
    // Entries past queuedCount are left over from earlier frames and must not be drawn. The
    // references are checked because a mesh or material may be gone since it was queued.
    for (size_t i = 0; i < queuedCount; ++i) {
        QueuedMesh& queuedMesh = queued[i];
        Mesh* mesh = queuedMesh.mesh.Get();
        Material* material = queuedMesh.material.Get();
        if (!mesh || !material || (mask & (1u << queuedMesh.layer)) == 0) continue;
        // DrawMesh stores the submesh index as given, so its range is checked here against the
        // mesh as it is now.
        if (queuedMesh.submesh < 0 || queuedMesh.submesh >= mesh->SubMeshCount()) continue;
        DrawItem item;
        item.mesh = mesh;
        item.submesh = queuedMesh.submesh;
        item.material = material;
        // Points into the queue's own entry, which must stay in place until the pass has drawn.
        // PreRender runs before Collect, and PostRender after the last draw.
        item.block = queuedMesh.hasBlock ? &queuedMesh.block : nullptr;
        item.localToWorld = queuedMesh.localToWorld;
        item.worldBounds = TransformBounds(mesh->GetBounds(), queuedMesh.localToWorld);
        item.hasVolume = HasVolume(queuedMesh.localToWorld);
        item.sequence = i;
        item.sortingOrder = queuedMesh.sortingOrder;
        item.castShadows = queuedMesh.castShadows;
        item.layer = queuedMesh.layer;
        list.Add(item);
    }
    list.Seal();
}

void FrameState::Cull(const Camera& camera, DrawList& list, std::vector<const DrawItem*>& visible) {
    visible.clear();
    Frustum frustum(camera.ViewProjectionMatrix());
    // Distances of zero or less set no limit. When no layer has one, the distance test is skipped
    // for every item.
    const auto& distances = camera.LayerCullDistances();
    bool byLayer = std::any_of(distances.begin(), distances.end(), [](float distance) { return distance > 0; });
    auto consider = [&](DrawItem& item, bool inView) {
        // A material whose shader is missing has said so once; it draws nothing.
        if (!Classify(item)) return;
        // An item already known to be in view skips the frustum test, but not the tests for volume
        // and layer distance. Items whose material draws nothing have returned above and are not
        // counted as culled.
        if (!item.hasVolume || (!inView && !frustum.Sees(item.worldBounds)) ||
            (byLayer && !camera.WithinLayerCullDistance(item.layer, item.worldBounds.center))) {
            ++frame.culledItems;
            return;
        }
        visible.push_back(&item);
    };
    for (DrawItem* item : list.Items())
        consider(*item, false);
    // Gather tests whole cells against the frustum and passes items on to the same lambda. What it
    // returns is added to the culled count, on top of those the lambda counts itself.
    if (list.resting)
        frame.culledItems +=
            list.resting->Gather(list.restingLayers, [&](const Bounds& cell) { return frustum.Test(cell); }, consider);
    frame.visibleItems += static_cast<int>(visible.size());
}

// Draws one camera, either from RenderFrame or on its own, and may be entered again from a
// camera's callbacks.
void FrameState::RenderCamera(Camera& camera) {
    // A render of its own, outside the frame's, still tells components before it reads their meshes.
    if (!inFrame && passDepth == 0) World::WillRenderCallbacks();
    ++passDepth;
    // The outermost pass has depth 1 and uses index 0; a render from inside it uses index 1, and
    // so leaves the outer lists alone. The references taken below stay valid when a deeper pass
    // adds lists, as the draw lists are held by pointer and the others in deques.
    size_t depth = static_cast<size_t>(passDepth);
    if (lists.size() < depth) AddPassDepth();
    DrawList& list = *lists[depth - 1];
    std::vector<const DrawItem*>& visible = visibleLists[depth - 1];
    std::vector<const DrawItem*>& opaque = opaqueLists[depth - 1];
    std::vector<const DrawItem*>& transparent = transparentLists[depth - 1];

    // A PreRender handler may destroy the camera. The pass then ends before it is counted, and the
    // depth must be put back, or later passes would take the wrong lists.
    Ref<Camera> alive(camera);
    camera.PreRender.Raise(camera);
    if (!alive) {
        --passDepth;
        return;
    }
    ++frame.cameras;
    Collect(camera, list);
    Cull(camera, list, visible);

    opaque.clear();
    transparent.clear();
    stillItems.BeginPass();
    // An opaque item for which Show returns true is left out of the opaque list, and so out of its
    // sorting and batching.
    for (const DrawItem* item : visible) {
        if (item->transparent)
            transparent.push_back(item);
        else if (!stillItems.Show(*item))
            opaque.push_back(item);
    }
    stillItems.FinishOpaque(opaque);

    GlRenderer* gl = Gpu();
    RenderTexture* target = camera.TargetTexture();
    // Framebuffer 0 is the default one in OpenGL, the screen.
    uint32_t framebuffer = target && gl ? target->GpuFramebuffer() : 0;
    RectInt viewport = camera.PixelRect();
    Light* sun = RenderSettings::ActiveSun();
    PassSetup pass = MakePass(camera, sun);

    // Shared by all passes, so it is reset here; otherwise a pass without shadows would use the
    // matrix of an earlier one.
    shadowsReady = false;
    if (sun && sun->Shadows() != LightShadows::None && !opaque.empty()) DrawShadows(camera, *sun, visible);
    if (shadowsReady) {
        pass.shadows = true;
        pass.softShadows = sun->Shadows() == LightShadows::Soft;
        pass.shadowMatrix = shadowMatrix;
        pass.shadowStrength = sun->ShadowStrength();
    }

    if (gl) {
        // Bound after the shadow map is drawn, so that the camera's own target and pass are
        // current for the draws below.
        gl->BindTarget(framebuffer, viewport);
        gl->SetPass(pass);
        switch (camera.ClearFlags()) {
        // Only depth is cleared: the sky drawn later fills in the colour wherever nothing covers
        // it.
        case CameraClearFlags::Skybox: gl->Clear(false, true, Color::Black()); break;
        case CameraClearFlags::SolidColor: gl->Clear(true, true, camera.BackgroundColor()); break;
        case CameraClearFlags::Depth: gl->Clear(false, true, Color::Black()); break;
        case CameraClearFlags::Nothing: break;
        }
    }
    DrawOpaque(opaque, camera, pass.cameraPosition);
    // After the opaque things, so that the sky is shaded only where nothing covers it.
    if (camera.ClearFlags() == CameraClearFlags::Skybox) {
        Material* sky = RenderSettings::Get().skybox.Get();
        if (gl) gl->DrawSky(sky ? *sky : RenderSettings::DefaultSkybox());
        ++frame.drawCalls;
        ++frame.triangles;
    }
    // Comes after the sky, so that blended items blend over it.
    DrawTransparent(transparent, pass.cameraPosition);

    if (alive) camera.PostRender.Raise(camera);
    if (gl) {
        // Whoever reads back after a mid-frame render reads the active target.
        RenderTexture* active = RenderTexture::Active();
        gl->BindTarget(active ? active->GpuFramebuffer() : 0, active
                                                                  ? RectInt{0, 0, active->Width(), active->Height()}
                                                                  : RectInt{0, 0, Screen::Width(), Screen::Height()});
    }
    --passDepth;
}

void FrameState::AddPassDepth() {
    // All five containers grow together, so that depth - 1 is a valid index in each of them.
    lists.push_back(std::make_unique<DrawList>());
    for (auto* pass : {&visibleLists, &opaqueLists, &transparentLists, &casterLists})
        pass->emplace_back().reserve(DrawList::ExpectedItems);
}

FrameState::CameraOrders& FrameState::OrdersOf(const Camera& camera) {
    CameraOrders* free = nullptr;
    for (CameraOrders& orders : cameraOrders) {
        if (orders.camera == camera.Handle()) return orders;
        // Remembers the first entry whose camera is gone but keeps looking, since this camera's
        // own entry may come later.
        if (!free && !ObjectTable::Find(orders.camera)) free = &orders;
    }
    if (!free) free = &cameraOrders.emplace_back();
    free->camera = camera.Handle();
    return *free;
}

void FrameState::DrawOpaque(std::vector<const DrawItem*>& items, const Camera& camera, const Vector3& cameraPosition) {
    // Returning early also keeps a camera with nothing to sort from taking up an entry in
    // cameraOrders.
    if (items.empty()) return;
    OrdersOf(camera).opaque.SortOpaque(items, cameraPosition);
    GlRenderer* gl = Gpu();
    for (size_t start = 0; start < items.size();) {
        size_t end = start + 1;
        // Sorting has brought like items together, so a batch is a run of neighbours that match
        // its first item. Items A A A B give the ranges 0 to 3 and 3 to 4: two draws, the first of
        // them instanced.
        while (end < items.size() && SameBatch(*items[start], *items[end]))
            ++end;
        std::span<const DrawItem* const> batch(items.data() + start, end - start);
        if (gl) gl->DrawBatch(batch, false);
        CountDraw(batch, *batch[0]->mesh);
        start = end;
    }
}

void FrameState::DrawTransparent(std::vector<const DrawItem*>& items, const Vector3& cameraPosition) {
    SortTransparent(items, cameraPosition, sortScratch);
    GlRenderer* gl = Gpu();
    for (const DrawItem*& item : items) {
        // Blended items are drawn one at a time, in exactly the order of the sort.
        std::span<const DrawItem* const> one(&item, 1);
        if (gl) gl->DrawBatch(one, true);
        CountDraw(one, *item->mesh);
    }
}

// The batch must not be empty. Three items whose submesh has 36 indices count as one draw call,
// one instanced batch and 3 * 12 = 36 triangles.
void FrameState::CountDraw(std::span<const DrawItem* const> batch, const Mesh& drawn) {
    ++frame.drawCalls;
    if (batch.size() > 1) ++frame.instancedBatches;
    frame.triangles +=
        static_cast<int>(batch.size()) * static_cast<int>(drawn.GetTriangles(batch[0]->submesh).size() / 3);
}

void FrameState::RenderOverlays() {
    if (overlays.empty()) return;
    // Ids rise as overlays are added, so among equal orders the one added first is drawn first.
    std::sort(overlays.begin(), overlays.end(),
              [](const Overlay& a, const Overlay& b) { return a.order != b.order ? a.order < b.order : a.id < b.id; });
    GlRenderer* gl = Gpu();
    float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    PassSetup pass;
    pass.projection = Matrix4x4::Ortho(0, width, 0, height, -10000, 10000);
    pass.depthTest = false;
    if (gl) {
        gl->BindTarget(0, {0, 0, Screen::Width(), Screen::Height()});
        gl->SetPass(pass);
    }
    for (size_t i = 0; i < overlays.size(); ++i) {
        // An overlay that throws a standard exception is logged, and those after it are still
        // drawn.
        try {
            overlays[i].draw();
        } catch (const std::exception& error) {
            Log::Error(fmt::format("An overlay failed: {}", error.what()));
        }
    }
}

} // namespace engine
