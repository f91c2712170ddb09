#include "engine/ui/drawing/canvas_renderer.h"

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/run.h"
#include "engine/render/pipeline/graphics.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/resources/texture.h"
#include "engine/text/font.h"
#include "engine/ui/drawing/canvas_draw_list.h"
#include "engine/ui/immediate/gui.h"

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
    std::vector<Ref<Mesh>> meshes;
    Ref<Material> plain;
    std::vector<AtlasTexture> atlases;

    OverlayState() {
        Graphics::AddOverlay(OverlayOrder, [] { Draw(); });
    }

    static void Draw();
    Material& MaterialFor(const GlyphAtlas* atlas);
    Mesh& MeshAt(size_t index);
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

Mesh& OverlayState::MeshAt(size_t index) {
    while (meshes.size() <= index) {
        Mesh& mesh = Mesh::Create("UI");
        mesh.MarkDynamic();
        meshes.emplace_back(mesh);
    }
    if (!meshes[index]) {
        meshes[index] = Mesh::Create("UI");
        meshes[index]->MarkDynamic();
    }
    return *meshes[index];
}

void OverlayState::Draw() {
    OverlayState& state = *overlay;
    std::vector<UIDrawBatch> batches = CanvasDrawList::ScreenSpace();
    const std::vector<UIDrawBatch>& gui = Gui::DrawList();
    batches.insert(batches.end(), gui.begin(), gui.end());
    std::vector<Vector3> positions;
    std::vector<Color32> colors;
    std::vector<Vector2> uvs;
    for (size_t i = 0; i < batches.size(); ++i) {
        const UIMesh& source = batches[i].mesh;
        positions.clear();
        colors.clear();
        uvs.clear();
        for (const UIVertex& vertex : source.vertices) {
            positions.push_back(vertex.position);
            colors.push_back(vertex.color);
            uvs.push_back(vertex.uv);
        }
        Mesh& mesh = state.MeshAt(i);
        mesh.Clear();
        mesh.SetVertices(positions);
        mesh.SetColors(colors);
        mesh.SetUvs(uvs);
        mesh.SetTriangles(source.indices);
        Graphics::DrawMeshNow(mesh, Matrix4x4::Identity(), state.MaterialFor(batches[i].atlas));
    }
}

} // namespace

void Install() { overlay.Get(); }

} // namespace engine::CanvasRenderer
