#include "engine/ui/drawing/canvas_draw_list.h"

#include "engine/core/run.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/graphic.h"

namespace engine::CanvasDrawList {

namespace {

RunLocal<UIDrawBatches> overlay;

// Particles inside a canvas are its pixels already: they join the canvas's order where their object stands.
void AppendParticles(ParticleSystemRenderer& renderer, UIDrawBatches& batches) {
    if (!renderer.Enabled()) return;
    renderer.PopulateOverlayMesh(batches.For(nullptr, renderer.Picture()));
}

void AppendGraphic(const Graphic& graphic, UIDrawBatches& batches) {
    const UIMesh& local = graphic.Geometry();
    if (local.indices.empty()) return;
    UIMesh& mesh = batches.For(graphic.Atlas(), graphic.MainTexture(), graphic.GetMaterial());
    const int first = static_cast<int>(mesh.vertices.size());
    const Transform& transform = graphic.GetTransform();
    for (UIVertex vertex : local.vertices) {
        vertex.position = transform.TransformPoint(vertex.position);
        mesh.vertices.push_back(vertex);
    }
    for (int index : local.indices)
        mesh.indices.push_back(first + index);
}

void AppendObject(const SceneObject& object, UIDrawBatches& batches, bool nested) {
    if (!object.ActiveInHierarchy()) return;
    // A canvas inside another is drawn on its own, in its own place of the order.
    if (nested && object.GetComponent<Canvas>()) return;
    for (const auto& component : object.Components()) {
        if (auto* particles = dynamic_cast<ParticleSystemRenderer*>(component.get()))
            AppendParticles(*particles, batches);
        if (auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->Enabled())
            AppendGraphic(*graphic, batches);
    }
    for (const auto& child : object.Children())
        AppendObject(*child, batches, true);
}

} // namespace

void Append(const Canvas& canvas, UIDrawBatches& batches) { AppendObject(canvas.Object(), batches, false); }

std::span<const UIDrawBatch> Overlay() {
    UISystem::UpdateLayout();
    UIDrawBatches& batches = *overlay;
    batches.Clear();
    for (const Canvas* canvas : Canvas::InDrawOrder())
        if (canvas->IsOverlay()) Append(*canvas, batches);
    return batches.Batches();
}

} // namespace engine::CanvasDrawList
