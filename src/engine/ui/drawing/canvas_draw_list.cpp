#include "engine/ui/drawing/canvas_draw_list.h"

#include "engine/particles/particle_system_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/graphic.h"
#include "engine/ui/widgets/mesh_effect.h"

namespace engine::CanvasDrawList {

namespace {

UIMesh& BatchFor(std::vector<UIDrawBatch>& batches, const GlyphAtlas* atlas, Texture2D* texture,
                 Material* material = nullptr) {
    if (batches.empty() || batches.back().atlas != atlas || batches.back().texture != texture ||
        batches.back().material != material)
        batches.push_back({{}, atlas, texture, material});
    return batches.back().mesh;
}

// Particles inside a canvas are its pixels already: they join the canvas's order where their object stands.
void AppendParticles(ParticleSystemRenderer& renderer, std::vector<UIDrawBatch>& batches) {
    if (!renderer.Enabled()) return;
    renderer.PopulateOverlayMesh(BatchFor(batches, nullptr, renderer.Picture()));
}

void AppendObject(const SceneObject& object, std::vector<UIDrawBatch>& batches, bool nested) {
    if (!object.ActiveInHierarchy()) return;
    // A canvas inside another is drawn on its own, in its own place of the order.
    if (nested && object.GetComponent<Canvas>()) return;
    for (const auto& component : object.Components()) {
        if (auto* particles = dynamic_cast<ParticleSystemRenderer*>(component.get()))
            AppendParticles(*particles, batches);
        auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->Enabled()) continue;
        UIMesh local;
        graphic->PopulateMesh(local);
        for (const auto& other : object.Components())
            if (auto* effect = dynamic_cast<MeshEffect*>(other.get()); effect && effect->Enabled())
                effect->Apply(local, graphic->Version());
        if (local.indices.empty()) continue;
        const GlyphAtlas* atlas = graphic->Atlas();
        Texture2D* texture = graphic->MainTexture();
        UIMesh& mesh = BatchFor(batches, atlas, texture, graphic->GetMaterial());
        int first = static_cast<int>(mesh.vertices.size());
        const Transform& transform = graphic->GetTransform();
        for (UIVertex vertex : local.vertices) {
            vertex.position = transform.TransformPoint(vertex.position);
            mesh.vertices.push_back(vertex);
        }
        for (int index : local.indices)
            mesh.indices.push_back(first + index);
    }
    for (const auto& child : object.Children())
        AppendObject(*child, batches, true);
}

} // namespace

void Append(const Canvas& canvas, std::vector<UIDrawBatch>& batches) { AppendObject(canvas.Object(), batches, false); }

std::vector<UIDrawBatch> Overlay() {
    UISystem::UpdateLayout();
    std::vector<UIDrawBatch> batches;
    for (Canvas* canvas : Canvas::InDrawOrder())
        if (canvas->IsOverlay()) Append(*canvas, batches);
    return batches;
}

} // namespace engine::CanvasDrawList
