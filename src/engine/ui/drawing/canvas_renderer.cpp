#include "engine/ui/drawing/canvas_renderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/run.h"
#include "engine/render/pipeline/graphics.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/resources/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_textures.h"
#include "engine/ui/drawing/canvas_draw_list.h"
#include "engine/ui/immediate/gui.h"
#include "engine/ui/layout/canvas.h"

namespace engine::CanvasRenderer {

namespace {

constexpr int OverlayOrder = 1000;
constexpr const char* UIShader = "Sprites/Default";
constexpr size_t ExpectedMaterials = 16; ///< Pictures and copied materials of one level's canvases, with room up front.
constexpr size_t SparePictures = 8;      ///< Picture materials made ahead for pictures first drawn in play.

struct OverlayState {
    std::vector<Ref<Mesh>> overlayMeshes;
    std::vector<Ref<Mesh>> worldMeshes; ///< Apart, since they are queued before the overlay refills its own.
    Ref<Material> plain;
    struct Picture {
        Ref<Texture2D> texture;
        Ref<Material> drawnWith;
    };
    std::vector<Picture> pictures;
    std::vector<Ref<Material>> sparePictures; ///< Made ahead, showing nothing yet.
    /// A material that a batch names, copied so that it never depth-tests against the level, and copied again
    /// when it changes.
    struct Copy {
        Ref<Material> source;
        Ref<Texture2D> texture; ///< Unset: the source's own.
        uint64_t version = 0;
        Ref<Material> drawnWith;
    };
    std::vector<Copy> copies;
    UIDrawBatches worldBatches; ///< One world canvas's at a time.
    // The columns of a batch on their way into a mesh, kept between frames for their room.
    std::vector<Vector3> positions;
    std::vector<Color32> colors;
    std::vector<Vector2> uvs;

    OverlayState() {
        // A mesh for each batch of the room made up front, with room of its own, so that a batch drawn for the first
        // time in play finds one ready.
        UIMesh room;
        room.vertices.resize(UIDrawBatches::ExpectedVertices);
        room.indices.resize(UIDrawBatches::ExpectedIndices);
        for (std::vector<Ref<Mesh>>* pool : {&overlayMeshes, &worldMeshes})
            for (size_t index = 0; index < UIDrawBatches::ExpectedBatches; ++index) {
                Fill(*pool, index, room);
                Fill(*pool, index, {});
            }
        pictures.reserve(ExpectedMaterials);
        sparePictures.reserve(SparePictures);
        KeepSparePictures();
        copies.reserve(ExpectedMaterials);
        Graphics::AddOverlay(OverlayOrder, [] { Draw(); });
        World::AddStageHook(Stage::Cameras, [] { QueueWorldCanvases(); });
    }

    static void Draw();
    static void QueueWorldCanvases();
    /// Refills the pooled mesh from the batch.
    Mesh& Fill(std::vector<Ref<Mesh>>& pool, size_t index, const UIMesh& source);
    Material& MaterialFor(const UIDrawBatch& batch);
    void KeepSparePictures();
    void DropGonePictures();
    Material& PictureShowing(Texture2D& texture);
    Material& CopyShowing(Material& source, Texture2D* texture);
    static Mesh& MeshAt(std::vector<Ref<Mesh>>& pool, size_t index);
};

RunLocal<OverlayState> overlay;

// A canvas never depth-tests against the level, also where it stands in the level: it draws after it, on top.
constexpr int AfterTheLevel = 3500;
void NeverBehindTheLevel(Material& material) {
    material.SetDepthTest(false);
    material.SetRenderQueue(AfterTheLevel);
}

/// True when what a material was made to show is gone; the material goes with it, since nothing else holds it and
/// a level that is loaded again brings new textures and materials of its own.
template <class Shown>
bool IsStale(const Ref<Shown>& shown, const Ref<Material>& drawnWith) {
    if (shown && drawnWith) return false;
    if (drawnWith) Destroy(*drawnWith);
    return true;
}

Material& OverlayState::MaterialFor(const UIDrawBatch& batch) {
    // Text too, so that a camera canvas's words are not hidden behind the level it stands over.
    if (batch.atlas) return CopyShowing(GlyphTextures::MaterialFor(*batch.atlas), nullptr);
    if (batch.material) return CopyShowing(*batch.material, batch.texture);
    if (Texture2D* texture = batch.texture) {
        DropGonePictures();
        for (const Picture& picture : pictures)
            if (picture.texture.Get() == texture) return *picture.drawnWith;
        Material& material = PictureShowing(*texture);
        pictures.push_back({*texture, material});
        return material;
    }
    if (!plain) {
        plain = Material::Create(UIShader, "UI");
        plain->SetMainTexture(&Texture2D::White());
        NeverBehindTheLevel(*plain);
    }
    return *plain;
}

Material& MadePicture() {
    Material& material = Material::Create(UIShader, "UI Picture");
    NeverBehindTheLevel(material);
    return material;
}

void OverlayState::KeepSparePictures() {
    std::erase_if(sparePictures, [](const Ref<Material>& spare) { return !spare; });
    while (sparePictures.size() < SparePictures)
        sparePictures.emplace_back(MadePicture());
}

// The material of a picture that is gone is kept, while there is room, to show the next picture drawn for the first
// time.
void OverlayState::DropGonePictures() {
    std::erase_if(pictures, [this](const Picture& entry) {
        if (entry.texture && entry.drawnWith) return false;
        if (entry.drawnWith && sparePictures.size() < SparePictures) {
            entry.drawnWith->SetMainTexture(nullptr);
            sparePictures.push_back(entry.drawnWith);
        } else if (entry.drawnWith) {
            Destroy(*entry.drawnWith);
        }
        return true;
    });
}

Material& OverlayState::PictureShowing(Texture2D& texture) {
    Material* material = nullptr;
    while (!material && !sparePictures.empty()) {
        material = sparePictures.back().Get();
        sparePictures.pop_back();
    }
    if (!material) material = &MadePicture();
    material->SetMainTexture(&texture);
    return *material;
}

Material& OverlayState::CopyShowing(Material& source, Texture2D* texture) {
    std::erase_if(copies, [](const Copy& entry) { return IsStale(entry.source, entry.drawnWith); });
    auto found = std::find_if(copies.begin(), copies.end(), [&](const Copy& entry) {
        return entry.source.Get() == &source && entry.texture.Get() == texture;
    });
    if (found != copies.end() && found->version == source.Version()) return *found->drawnWith;
    Material& copy = Material::Create(source);
    if (texture) copy.SetMainTexture(texture);
    NeverBehindTheLevel(copy);
    if (found == copies.end()) {
        copies.push_back({source, texture, source.Version(), copy});
    } else {
        // Destruction waits for the frame's end, after what is queued with the old copy has been drawn.
        Destroy(*found->drawnWith);
        found->drawnWith = copy;
        found->version = source.Version();
    }
    return copy;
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
    size_t next = 0;
    auto draw = [&](const UIDrawBatch& batch) {
        Graphics::DrawMeshNow(state.Fill(state.overlayMeshes, next++, batch.mesh), Matrix4x4::Identity(),
                              state.MaterialFor(batch));
    };
    for (const UIDrawBatch& batch : CanvasDrawList::Overlay())
        draw(batch);
    for (const UIDrawBatch& batch : Gui::DrawList())
        draw(batch);
}

void OverlayState::QueueWorldCanvases() {
    OverlayState& state = *overlay;
    size_t next = 0;
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        if (canvas->IsOverlay()) continue;
        canvas->FitScreen();
        state.worldBatches.Clear();
        CanvasDrawList::Append(*canvas, state.worldBatches);
        // Its elements lie in one plane, where distance orders nothing: they are drawn in the canvas's own order.
        for (const UIDrawBatch& batch : state.worldBatches.Batches()) {
            int order = static_cast<int>(next);
            Graphics::DrawMesh(state.Fill(state.worldMeshes, next++, batch.mesh), Matrix4x4::Identity(),
                               state.MaterialFor(batch), canvas->Object().Layer(), nullptr, 0, false, order);
        }
    }
}

Mesh& OverlayState::Fill(std::vector<Ref<Mesh>>& pool, size_t index, const UIMesh& source) {
    positions.clear();
    colors.clear();
    uvs.clear();
    for (const UIVertex& vertex : source.vertices) {
        positions.push_back(vertex.position);
        colors.push_back(vertex.color);
        uvs.push_back(vertex.uv);
    }
    // Every array is set anew, into the room the mesh already has; clearing it first would let its triangles' room go.
    Mesh& mesh = MeshAt(pool, index);
    mesh.SetVertices(positions);
    mesh.SetColors(colors);
    mesh.SetUvs(uvs);
    mesh.SetTriangles(source.indices);
    return mesh;
}

} // namespace

void Install() { overlay.Get(); }

void KeepRoomForPictures() { overlay->KeepSparePictures(); }

} // namespace engine::CanvasRenderer
