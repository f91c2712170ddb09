#include "engine/ui/drawing/canvas_renderer.h"

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/run.h"
#include "engine/render/pipeline/graphics.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/resources/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "engine/ui/drawing/canvas_draw_list.h"
#include "engine/ui/immediate/gui.h"
#include "engine/ui/layout/canvas.h"

namespace engine::CanvasRenderer {

namespace {

constexpr int OverlayOrder = 1000;
constexpr const char* UIShader = "Sprites/Default";

/// The GPU's copy of one glyph atlas: white, with the coverage as alpha.
struct AtlasTexture {
    const GlyphAtlas* atlas = nullptr;
    Ref<Texture2D> texture;
    Ref<Material> material;
    uint64_t version = 0;
};

struct OverlayState {
    std::vector<Ref<Mesh>> overlayMeshes;
    std::vector<Ref<Mesh>> worldMeshes; ///< Apart, since they are queued before the overlay refills its own.
    Ref<Material> plain;
    std::vector<AtlasTexture> atlases;

    OverlayState() {
        Graphics::AddOverlay(OverlayOrder, [] { Draw(); });
        World::AddStageHook(Stage::Cameras, [] { QueueWorldCanvases(); });
    }

    static void Draw();
    static void QueueWorldCanvases();
    /// Refills the pooled mesh from the batch.
    static Mesh& Fill(std::vector<Ref<Mesh>>& pool, size_t index, const UIMesh& source);
    Material& MaterialFor(const GlyphAtlas* atlas);
    static Mesh& MeshAt(std::vector<Ref<Mesh>>& pool, size_t index);
};

RunLocal<OverlayState> overlay;

Material& OverlayState::MaterialFor(const GlyphAtlas* atlas) {
    if (!atlas) {
        if (!plain) {
            plain = Material::Create(UIShader, "UI");
            plain->SetMainTexture(&Texture2D::White());
        }
        return *plain;
    }
    auto found = std::find_if(atlases.begin(), atlases.end(), [&](const AtlasTexture& a) { return a.atlas == atlas; });
    if (found == atlases.end() || !found->texture || !found->material) {
        if (found != atlases.end()) atlases.erase(found);
        AtlasTexture made;
        made.atlas = atlas;
        made.texture = Texture2D::Create(atlas->width, atlas->height, TextureFormat::RGBA32, "Glyphs");
        made.material = Material::Create(UIShader, "UI Text");
        made.material->SetMainTexture(made.texture.Get());
        atlases.push_back(made);
        found = atlases.end() - 1;
    }
    if (found->version != atlas->version) {
        Texture2D& texture = *found->texture;
        if (texture.Width() != atlas->width || texture.Height() != atlas->height)
            texture.Resize(atlas->width, atlas->height);
        std::vector<Color32> pixels(atlas->coverage.size());
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = {255, 255, 255, atlas->coverage[i]};
        texture.SetPixels32(pixels);
        texture.Apply();
        found->version = atlas->version;
    }
    return *found->material;
}

Mesh& OverlayState::MeshAt(std::vector<Ref<Mesh>>& pool, size_t index) {
    if (pool.size() <= index) pool.resize(index + 1);
    if (!pool[index]) {
        Mesh& mesh = Mesh::Create("UI");
        mesh.MarkDynamic();
        pool[index] = mesh;
    }
    return *pool[index];
}

void OverlayState::Draw() {
    OverlayState& state = *overlay;
    std::vector<UIDrawBatch> batches = CanvasDrawList::Overlay();
    const std::vector<UIDrawBatch>& gui = Gui::DrawList();
    batches.insert(batches.end(), gui.begin(), gui.end());
    for (size_t i = 0; i < batches.size(); ++i)
        Graphics::DrawMeshNow(Fill(state.overlayMeshes, i, batches[i].mesh), Matrix4x4::Identity(),
                              state.MaterialFor(batches[i].atlas));
}

void OverlayState::QueueWorldCanvases() {
    OverlayState& state = *overlay;
    size_t next = 0;
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        if (canvas->IsOverlay()) continue;
        canvas->FitScreen();
        std::vector<UIDrawBatch> batches;
        CanvasDrawList::Append(*canvas, batches);
        for (const UIDrawBatch& batch : batches)
            Graphics::DrawMesh(Fill(state.worldMeshes, next++, batch.mesh), Matrix4x4::Identity(),
                               state.MaterialFor(batch.atlas), canvas->Object().Layer(), nullptr, 0, false);
    }
}

Mesh& OverlayState::Fill(std::vector<Ref<Mesh>>& pool, size_t index, const UIMesh& source) {
    std::vector<Vector3> positions;
    std::vector<Color32> colors;
    std::vector<Vector2> uvs;
    for (const UIVertex& vertex : source.vertices) {
        positions.push_back(vertex.position);
        colors.push_back(vertex.color);
        uvs.push_back(vertex.uv);
    }
    Mesh& mesh = MeshAt(pool, index);
    mesh.Clear();
    mesh.SetVertices(positions);
    mesh.SetColors(colors);
    mesh.SetUvs(uvs);
    mesh.SetTriangles(source.indices);
    return mesh;
}

} // namespace

void Install() { overlay.Get(); }

} // namespace engine::CanvasRenderer
