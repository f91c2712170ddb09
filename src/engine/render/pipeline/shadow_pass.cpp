#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/pipeline/cull_cells.h"
#include "engine/render/pipeline/culling.h"
#include "engine/render/pipeline/frame_state.h"
#include "engine/render/pipeline/shadow_region.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/light.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

constexpr float ShadowCasterReach = 80; ///< World units before the shadowed volume, toward the sun, that still cast.
constexpr int MinimumResolution = 16;   ///< Texels of the shadow map's side.
/// A soft shadow's map has this fraction of the light's resolution: its lookup blurs each edge over three of the
/// light's texels, which half as many texels of the map hold as well, at a quarter of the cost of drawing them.
constexpr int SoftMapDivisor = 2;

/// The box around what may show a shadow: the visible items that receive one.
bool ReceiverBounds(const std::vector<const DrawItem*>& visible, Bounds& bounds) {
    bool any = false;
    for (const DrawItem* item : visible) {
        if (!item->receiveShadows) continue;
        if (any)
            bounds.Encapsulate(item->worldBounds);
        else
            bounds = item->worldBounds;
        any = true;
    }
    return any;
}

} // namespace

void FrameState::DrawShadows(Camera& camera, Light& sun, const std::vector<const DrawItem*>& visible) {
    Vector3 lightDirection = sun.GetTransform().Forward();
    if (lightDirection.SqrMagnitude() < 0.5f) return;
    Bounds receivers;
    if (!ReceiverBounds(visible, receivers)) return;
    // Shadows fall on the part of the view nearer than the shadow distance, where something receives them.
    float reach = Mathf::Min(sun.ShadowDistance(), camera.FarClipPlane());
    Vector3 corners[8];
    int count = 0;
    for (float distance : {camera.NearClipPlane(), reach})
        for (float vx : {0.0f, 1.0f})
            for (float vy : {0.0f, 1.0f})
                corners[count++] = camera.ViewportToWorldPoint({vx, vy, distance});
    Vector3 volume[ShadowVolumeMaxPoints];
    size_t points = IntersectFrustumAndBox(corners, receivers, volume);
    const int lightTexels = Mathf::Max(sun.ShadowResolution(), MinimumResolution);
    const bool soft = sun.Shadows() == LightShadows::Soft;
    const ShadowMapSize size{soft ? Mathf::Max(lightTexels / SoftMapDivisor, MinimumResolution) : lightTexels,
                             lightTexels};
    ShadowRegion region;
    if (!region.Fit({volume, points}, lightDirection, size.texels, ShadowCasterReach)) return;

    // A receiver looks the sun up a little above its surface, so what lies no higher than that above the lowest
    // receiver shadows nothing: the ground, and what lies flat on it, stays out of the map.
    float lowestCasterTop =
        receivers.Min().y + region.side / static_cast<float>(lightTexels) * ShadowNormalOffsetTexels;
    Frustum lightFrustum(region.viewProjection);
    ShadowedVolume shadowed(corners, receivers, lightDirection);
    size_t depth = static_cast<size_t>(passDepth) - 1;
    std::vector<const DrawItem*>& casters = casterLists[depth];
    casters.clear();
    // Casters outside the camera's view still cast into it: take them from everything collected, but only those
    // whose shadows can fall where the camera looks.
    auto castsHere = [&](const Bounds& bounds) {
        return bounds.Max().y > lowestCasterTop && lightFrustum.Sees(bounds) && shadowed.ReachedBy(bounds);
    };
    // A caster in a cell that lies wholly where shadows are cast from needs no test of its own but its height.
    auto offer = [&](const DrawItem& item, bool inside) {
        if (!item.castShadows || !item.hasVolume || item.transparent) return;
        if (inside ? item.worldBounds.Max().y <= lowestCasterTop : !castsHere(item.worldBounds)) return;
        if (!stillItems.ShowCaster(item)) casters.push_back(&item);
    };
    // Culling has classified what it was given, but only what it saw of the cells.
    for (const DrawItem* item : lists[depth]->Items())
        if (item->castShadows && item->material->TraitsForFrame(frameNumber).drawable) offer(*item, false);
    auto testCell = [&](const Bounds& cell) {
        if (!castsHere(cell)) return Overlap::None;
        return lightFrustum.Test(cell) == Overlap::Whole && shadowed.Holds(cell) ? Overlap::Whole : Overlap::Part;
    };
    if (const CullCells* resting = lists[depth]->resting)
        resting->Gather(lists[depth]->restingLayers, testCell, [&](DrawItem& item, bool inside) {
            if (item.castShadows && Classify(item)) offer(item, inside);
        });
    if (const DrawItem* merged = stillItems.FinishCasters()) casters.push_back(merged);
    if (casters.empty()) return;
    OrdersOf(camera).casters.SortCasters(casters);
    GlRenderer* gl = Gpu();
    if (gl) gl->BeginShadows(size, region.viewProjection);
    ++frame.shadowPasses;
    for (size_t start = 0; start < casters.size();) {
        size_t end = start + 1;
        while (end < casters.size() && SameCasterBatch(*casters[start], *casters[end]))
            ++end;
        std::span<const DrawItem* const> batch(casters.data() + start, end - start);
        if (gl) gl->DrawShadowBatch(batch);
        CountDraw(batch, batch[0]->mesh->Caster());
        start = end;
    }
    if (gl) gl->EndShadows();
    // Texture space: clip -1..1 to 0..1.
    Matrix4x4 bias = Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) * Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
    shadowMatrix = bias * region.viewProjection;
    shadowsReady = true;
}

} // namespace engine
