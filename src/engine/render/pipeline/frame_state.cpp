#include "engine/render/pipeline/frame_state.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/math/mathf.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/gpu.h"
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

constexpr int TransparentQueue = 2500;  ///< Queues from here up are blended and sorted back to front.
constexpr float ShadowCasterReach = 80; ///< World units behind the shadowed area, toward the sun, that still cast.
constexpr float ZeroScale = 1e-12f;     ///< Below this a pose's volume counts as none: nothing to draw.

bool HasVolume(const Matrix4x4& m) {
    float determinant = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                        m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                        m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    return std::fabs(determinant) > ZeroScale && std::isfinite(determinant);
}

struct Frustum {
    Vector4 planes[6];

    explicit Frustum(const Matrix4x4& m) {
        Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
        planes[0] = r3 + r0;
        planes[1] = r3 - r0;
        planes[2] = r3 + r1;
        planes[3] = r3 - r1;
        planes[4] = r3 + r2;
        planes[5] = r3 - r2;
    }

    bool Sees(const Bounds& box) const {
        for (const Vector4& p : planes) {
            Vector3 farthest{box.center.x + (p.x >= 0 ? box.extents.x : -box.extents.x),
                             box.center.y + (p.y >= 0 ? box.extents.y : -box.extents.y),
                             box.center.z + (p.z >= 0 ? box.extents.z : -box.extents.z)};
            if (p.x * farthest.x + p.y * farthest.y + p.z * farthest.z + p.w < 0) return false;
        }
        return true;
    }
};

/// Fills in what sorting and batching read many times, so that they do not ask the material again.
void Classify(DrawItem& item) {
    item.queue = item.material->RenderQueue();
    item.transparent = item.queue >= TransparentQueue || item.material->IsBlended();
    // A fade through a property block blends as much as one through the material.
    if (item.block && item.block->GetColor(ShaderProperty::Color(), item.material->GetColor()).a < 1.0f)
        item.transparent = true;
}

uint32_t SlotOf(const EngineObject* object) { return object ? object->Handle().slot : 0; }

bool SameBatch(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.submesh == b.submesh && a.material == b.material && !a.block && !b.block &&
           a.receiveShadows == b.receiveShadows && a.material->EnableInstancing();
}

PassSetup MakePass(const Camera& camera, Light* sun) {
    const RenderSettingsValues& settings = RenderSettings::Get();
    PassSetup pass;
    pass.view = camera.WorldToCameraMatrix();
    pass.projection = camera.ProjectionMatrix();
    pass.cameraPosition = camera.GetTransform().Position();
    if (sun) {
        pass.hasSun = true;
        pass.towardSun = -sun->GetTransform().Forward();
        Color c = sun->GetColor();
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
    World::AddStageHook(Stage::Draw, [] { FrameState::Get().RenderFrame(); });
    World::AddStageHook(Stage::Teardown, [] { FrameState::ReleaseGpu(); });
}

FrameState::~FrameState() = default;

FrameState& FrameState::Get() { return *frameState; }

void FrameState::ReleaseGpu() { Get().gpu.reset(); }

GlRenderer* FrameState::Gpu() {
    if (!gpu::Ready()) return nullptr;
    if (!gpu) gpu = std::make_unique<GlRenderer>();
    return gpu.get();
}

void FrameState::SortedCameras(std::vector<Camera*>& result) const {
    result.clear();
    for (Camera* camera : cameras)
        if (camera->IsActiveAndEnabled()) result.push_back(camera);
    std::sort(result.begin(), result.end(), [](Camera* a, Camera* b) {
        if (a->Depth() != b->Depth()) return a->Depth() < b->Depth();
        return a->Sequence() < b->Sequence();
    });
}

void FrameState::RenderFrame() {
    AssetPool::ReleaseDestroyed();
    frame = {};
    inFrame = true;
    World::WillRenderCallbacks();
    SortedCameras(cameraScratch);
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
        if (!ObjectTable::Find(camera->Handle()) || !camera->IsActiveAndEnabled()) continue;
        RenderCamera(*camera);
    }
    RenderOverlays();
    if (keepFrames || !saveNext.empty()) ReadBackFrame();
    if (Gpu()) Window::Present();
    inFrame = false;
    queuedCount = 0;
    stats = frame;
    ++frameNumber;
}

void FrameState::ReadBackFrame() {
    GlRenderer* gl = Gpu();
    if (!gl) return;
    gl->ReadPixels({0, 0, Screen::Width(), Screen::Height()}, lastFrame);
    if (!saveNext.empty()) {
        lastFrame.SavePng(saveNext);
        saveNext.clear();
    }
}

void FrameState::Collect(Camera& camera, DrawList& list) {
    list.Clear();
    list.camera = &camera;
    list.cameraPosition = camera.GetTransform().Position();
    uint32_t mask = camera.CullingMask();
    // Renderers may come and go from their callbacks; index, and check each one still lives.
    for (size_t i = 0; i < renderers.size(); ++i) {
        Renderer* renderer = renderers[i];
        if (!renderer->IsActiveAndEnabled()) continue;
        if ((mask & (1u << renderer->Object().Layer())) == 0) continue;
        size_t first = list.Items().size();
        World::Guard(*renderer, [&] { renderer->Collect(list); });
        int layer = renderer->Object().Layer();
        for (size_t k = first; k < list.Items().size(); ++k)
            list.Items()[k].layer = layer;
    }
    for (size_t i = 0; i < queuedCount; ++i) {
        QueuedMesh& queuedMesh = queued[i];
        Mesh* mesh = queuedMesh.mesh.Get();
        Material* material = queuedMesh.material.Get();
        if (!mesh || !material || (mask & (1u << queuedMesh.layer)) == 0) continue;
        if (queuedMesh.submesh < 0 || queuedMesh.submesh >= mesh->SubMeshCount()) continue;
        DrawItem item;
        item.mesh = mesh;
        item.submesh = queuedMesh.submesh;
        item.material = material;
        item.block = queuedMesh.hasBlock ? &queuedMesh.block : nullptr;
        item.localToWorld = queuedMesh.localToWorld;
        item.worldBounds = TransformBounds(mesh->GetBounds(), queuedMesh.localToWorld);
        item.sequence = i;
        item.sortingOrder = queuedMesh.sortingOrder;
        item.castShadows = queuedMesh.castShadows;
        item.layer = queuedMesh.layer;
        list.Add(item);
    }
}

void FrameState::Cull(const Camera& camera, DrawList& list, std::vector<const DrawItem*>& visible) {
    visible.clear();
    Frustum frustum(camera.ViewProjectionMatrix());
    const auto& distances = camera.LayerCullDistances();
    bool byLayer = std::any_of(distances.begin(), distances.end(), [](float distance) { return distance > 0; });
    for (DrawItem& item : list.Items()) {
        // A material whose shader is missing has said so once; it draws nothing.
        if (!item.material->GetShader()) continue;
        Classify(item);
        if (!HasVolume(item.localToWorld) || !frustum.Sees(item.worldBounds) ||
            (byLayer && !camera.WithinLayerCullDistance(item.layer, item.worldBounds.center))) {
            ++frame.culledItems;
            continue;
        }
        visible.push_back(&item);
    }
    frame.visibleItems += static_cast<int>(visible.size());
}

void FrameState::RenderCamera(Camera& camera) {
    // A render of its own, outside the frame's, still tells components before it reads their meshes.
    if (!inFrame && passDepth == 0) World::WillRenderCallbacks();
    ++passDepth;
    size_t depth = static_cast<size_t>(passDepth);
    if (lists.size() < depth) {
        lists.push_back(std::make_unique<DrawList>());
        visibleLists.emplace_back();
        opaqueLists.emplace_back();
        transparentLists.emplace_back();
        casterLists.emplace_back();
    }
    DrawList& list = *lists[depth - 1];
    std::vector<const DrawItem*>& visible = visibleLists[depth - 1];
    std::vector<const DrawItem*>& opaque = opaqueLists[depth - 1];
    std::vector<const DrawItem*>& transparent = transparentLists[depth - 1];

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
    for (const DrawItem* item : visible) {
        (item->transparent ? transparent : opaque).push_back(item);
        if (item->renderer) const_cast<Renderer*>(item->renderer)->MarkVisible();
    }

    GlRenderer* gl = Gpu();
    RenderTexture* target = camera.TargetTexture();
    uint32_t framebuffer = target && gl ? target->GpuFramebuffer() : 0;
    RectInt viewport = camera.PixelRect();
    Light* sun = RenderSettings::ActiveSun();
    PassSetup pass = MakePass(camera, sun);

    shadowsReady = false;
    if (sun && sun->Shadows() != LightShadows::None && !opaque.empty()) DrawShadows(camera, *sun, opaque);
    if (shadowsReady) {
        pass.shadows = true;
        pass.softShadows = sun->Shadows() == LightShadows::Soft;
        pass.shadowMatrix = shadowMatrix;
        pass.shadowStrength = sun->ShadowStrength();
    }

    if (gl) {
        gl->BindTarget(framebuffer, viewport);
        gl->SetPass(pass);
        switch (camera.ClearFlags()) {
        case CameraClearFlags::Skybox: gl->Clear(false, true, Color::Black()); break;
        case CameraClearFlags::SolidColor: gl->Clear(true, true, camera.BackgroundColor()); break;
        case CameraClearFlags::Depth: gl->Clear(false, true, Color::Black()); break;
        case CameraClearFlags::Nothing: break;
        }
    }
    DrawOpaque(opaque, pass.cameraPosition);
    // After the opaque things, so that the sky is shaded only where nothing covers it.
    if (camera.ClearFlags() == CameraClearFlags::Skybox) {
        Material* sky = RenderSettings::Get().skybox.Get();
        if (gl) gl->DrawSky(sky ? *sky : RenderSettings::DefaultSkybox());
        ++frame.drawCalls;
        ++frame.triangles;
    }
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

void FrameState::DrawShadows(Camera& camera, Light& sun, const std::vector<const DrawItem*>& visible) {
    Vector3 towardLight = -sun.GetTransform().Forward();
    if (towardLight.SqrMagnitude() < 0.5f) return;
    // The shadowed area: a sphere around the part of the view nearer than the shadow distance.
    const Transform& eye = camera.GetTransform();
    float reach = Mathf::Min(sun.ShadowDistance(), camera.FarClipPlane());
    float nearReach = camera.NearClipPlane();
    Vector3 corners[8];
    int count = 0;
    for (float distance : {nearReach, reach})
        for (float vx : {0.0f, 1.0f})
            for (float vy : {0.0f, 1.0f})
                corners[count++] = camera.ViewportToWorldPoint({vx, vy, distance});
    Vector3 center;
    for (const Vector3& corner : corners)
        center += corner;
    center = center / 8.0f;
    float radius = 0;
    for (const Vector3& corner : corners)
        radius = Mathf::Max(radius, Vector3::Distance(center, corner));
    radius = Mathf::Max(radius, 1.0f);
    (void)eye;

    int resolution = Mathf::Max(sun.ShadowResolution(), 16);
    Vector3 up = std::fabs(towardLight.y) > 0.99f ? Vector3::Forward() : Vector3::Up();
    Matrix4x4 lightView = Matrix4x4::LookAt(center + towardLight * (radius + ShadowCasterReach), center, up).Inverse();
    // Snapping the centre to whole texels keeps shadow edges from crawling as the camera moves.
    float texel = 2.0f * radius / static_cast<float>(resolution);
    Vector3 centerInLight = lightView.MultiplyPoint3x4(center);
    float snapX = std::floor(centerInLight.x / texel) * texel - centerInLight.x;
    float snapY = std::floor(centerInLight.y / texel) * texel - centerInLight.y;
    Matrix4x4 lightProjection = Matrix4x4::Ortho(-radius + snapX, radius + snapX, -radius + snapY, radius + snapY, 0.0f,
                                                 2.0f * radius + ShadowCasterReach);
    Matrix4x4 lightViewProjection = lightProjection * lightView;

    Frustum lightFrustum(lightViewProjection);
    std::vector<const DrawItem*>& casters = casterLists[static_cast<size_t>(passDepth) - 1];
    casters.clear();
    // Casters outside the camera's view still cast into it: take them from everything collected.
    for (const DrawItem& item : lists[static_cast<size_t>(passDepth) - 1]->Items())
        if (item.castShadows && item.material->GetShader() && !item.transparent && HasVolume(item.localToWorld) &&
            lightFrustum.Sees(item.worldBounds))
            casters.push_back(&item);
    (void)visible;
    if (casters.empty()) return;
    std::sort(casters.begin(), casters.end(), [](const DrawItem* a, const DrawItem* b) {
        if (a->mesh != b->mesh) return SlotOf(a->mesh) < SlotOf(b->mesh);
        if (a->submesh != b->submesh) return a->submesh < b->submesh;
        return a->sequence < b->sequence;
    });
    GlRenderer* gl = Gpu();
    if (gl) gl->BeginShadows(resolution, lightViewProjection);
    ++frame.shadowPasses;
    for (size_t start = 0; start < casters.size();) {
        size_t end = start + 1;
        while (end < casters.size() && casters[end]->mesh == casters[start]->mesh &&
               casters[end]->submesh == casters[start]->submesh)
            ++end;
        std::span<const DrawItem* const> batch(casters.data() + start, end - start);
        if (gl) gl->DrawShadowBatch(batch);
        ++frame.drawCalls;
        if (batch.size() > 1) ++frame.instancedBatches;
        frame.triangles += static_cast<int>(batch.size()) *
                           static_cast<int>(batch[0]->mesh->GetTriangles(batch[0]->submesh).size() / 3);
        start = end;
    }
    if (gl) gl->EndShadows();
    // Texture space: clip -1..1 to 0..1.
    Matrix4x4 bias = Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) * Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
    shadowMatrix = bias * lightViewProjection;
    shadowsReady = true;
}

void FrameState::DrawOpaque(std::vector<const DrawItem*>& items, const Vector3& cameraPosition) {
    // Batches by queue, material and mesh; inside a batch near first, so that the depth test spares far pixels.
    std::sort(items.begin(), items.end(), [&](const DrawItem* a, const DrawItem* b) {
        if (a->queue != b->queue) return a->queue < b->queue;
        if (a->material != b->material) return SlotOf(a->material) < SlotOf(b->material);
        if (a->mesh != b->mesh) return SlotOf(a->mesh) < SlotOf(b->mesh);
        if (a->submesh != b->submesh) return a->submesh < b->submesh;
        if ((a->block == nullptr) != (b->block == nullptr)) return a->block == nullptr;
        if (a->receiveShadows != b->receiveShadows) return a->receiveShadows;
        float da = (a->worldBounds.center - cameraPosition).SqrMagnitude();
        float db = (b->worldBounds.center - cameraPosition).SqrMagnitude();
        if (da != db) return da < db;
        return a->sequence < b->sequence;
    });
    GlRenderer* gl = Gpu();
    for (size_t start = 0; start < items.size();) {
        size_t end = start + 1;
        while (end < items.size() && SameBatch(*items[start], *items[end]))
            ++end;
        std::span<const DrawItem* const> batch(items.data() + start, end - start);
        if (gl) gl->DrawBatch(batch, false);
        ++frame.drawCalls;
        if (batch.size() > 1) ++frame.instancedBatches;
        frame.triangles += static_cast<int>(batch.size()) *
                           static_cast<int>(batch[0]->mesh->GetTriangles(batch[0]->submesh).size() / 3);
        start = end;
    }
}

void FrameState::DrawTransparent(std::vector<const DrawItem*>& items, const Vector3& cameraPosition) {
    std::sort(items.begin(), items.end(), [&](const DrawItem* a, const DrawItem* b) {
        if (a->queue != b->queue) return a->queue < b->queue;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        float da = (a->worldBounds.center - cameraPosition).SqrMagnitude();
        float db = (b->worldBounds.center - cameraPosition).SqrMagnitude();
        if (da != db) return da > db;
        return a->sequence < b->sequence;
    });
    GlRenderer* gl = Gpu();
    for (const DrawItem* item : items) {
        if (gl) gl->DrawBatch({&item, 1}, true);
        ++frame.drawCalls;
        frame.triangles += static_cast<int>(item->mesh->GetTriangles(item->submesh).size() / 3);
    }
}

void FrameState::RenderOverlays() {
    if (overlays.empty()) return;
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
        try {
            overlays[i].draw();
        } catch (const std::exception& error) {
            Log::Error(fmt::format("An overlay failed: {}", error.what()));
        }
    }
}

} // namespace engine
