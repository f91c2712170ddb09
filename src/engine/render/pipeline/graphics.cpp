/*
 * Takes drawing requests from outside the renderers and passes them to the FrameState of the run.
 * DrawMesh only queues, and the camera passes collect its entries later, whereas DrawMeshNow and
 * Blit draw during the call. Overlays are stored until RenderOverlays runs them after the cameras.
 * Immediate draws count in the frame's statistics with or without a GPU.
 */
#include "engine/render/pipeline/graphics.h"

#include <algorithm>

#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/pipeline/frame_state.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/window/window.h"

namespace engine {

void Graphics::DrawMesh(Mesh& mesh, const Matrix4x4& localToWorld, Material& material, int layer,
                        const MaterialPropertyBlock* block, int submesh, bool castShadows, int sortingOrder) {
    FrameState& state = FrameState::Get();
    // Entries of earlier frames are reused, and the queue grows only when all are taken. Every
    // field must therefore be written below, or an old value would show through.
    if (state.queuedCount == state.queued.size()) state.queued.emplace_back();
    FrameState::QueuedMesh& queued = state.queued[state.queuedCount++];
    queued.mesh = mesh;
    queued.material = material;
    queued.localToWorld = localToWorld;
    // Collect shifts 1u by the layer, which is defined only for 0 to 31: 40 becomes 31 and -1
    // becomes 0.
    queued.layer = std::clamp(layer, 0, 31);
    queued.submesh = submesh;
    queued.castShadows = castShadows;
    queued.sortingOrder = sortingOrder;
    queued.hasBlock = block && !block->IsEmpty();
    // Removes what the entry's last use left in it. The queue has a block of its own and keeps no
    // pointer to the caller's.
    queued.block.Clear();
    if (queued.hasBlock) queued.block.Overlay(block->Properties());
}

void Graphics::DrawMeshNow(Mesh& mesh, const Matrix4x4& localToWorld, Material& material, int submesh,
                           const MaterialPropertyBlock* block) {
    FrameState& state = FrameState::Get();
    // Requests that cannot draw return before the counters are touched.
    if (submesh < 0 || submesh >= mesh.SubMeshCount() || !material.GetShader()) return;
    ++state.frame.drawCalls;
    state.frame.triangles += static_cast<int>(mesh.GetTriangles(submesh).size() / 3);
    if (GlRenderer* gl = state.Gpu())
        gl->DrawNow(mesh, localToWorld, material, submesh, block && !block->IsEmpty() ? &block->Properties() : nullptr);
}

void Graphics::Blit(Texture& source, RenderTexture* destination, Material* material) {
    FrameState& state = FrameState::Get();
    ++state.frame.drawCalls;
    state.frame.triangles += 1;
    GlRenderer* gl = state.Gpu();
    if (!gl) return;
    RectInt viewport = destination ? RectInt{0, 0, destination->Width(), destination->Height()}
                                   : RectInt{0, 0, Screen::Width(), Screen::Height()};
    gl->Blit(source, destination ? destination->GpuFramebuffer() : 0, viewport, material);
    // The blit leaves its destination bound, so the active target, or the screen, is bound again
    // for the draws that follow.
    RenderTexture* active = RenderTexture::Active();
    gl->BindTarget(active ? active->GpuFramebuffer() : 0, active ? RectInt{0, 0, active->Width(), active->Height()}
                                                                 : RectInt{0, 0, Screen::Width(), Screen::Height()});
}

int Graphics::AddOverlay(int order, std::function<void()> draw) {
    FrameState& state = FrameState::Get();
    int id = state.nextOverlayId++;
    // Added at the end whatever its order; RenderOverlays sorts before it draws.
    state.overlays.push_back({id, order, std::move(draw)});
    return id;
}

void Graphics::RemoveOverlay(int id) {
    auto& overlays = FrameState::Get().overlays;
    // An id that is not in the list changes nothing.
    std::erase_if(overlays, [id](const FrameState::Overlay& overlay) { return overlay.id == id; });
}

const RenderStats& Graphics::Stats() { return FrameState::Get().stats; }
int Graphics::LiveGpuObjects() { return gpu::LiveObjects(); }
void Graphics::Finish() {
    if (GlRenderer* gl = FrameState::Get().Gpu()) gl->Finish();
}

void Graphics::RenderFrame() { FrameState::Get().RenderFrame(); }

} // namespace engine
