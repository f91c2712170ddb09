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

// A canvas inside another is drawn on its own, in its own place of the order.
bool IsNestedCanvas(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (component->Type().IsA<Canvas>()) return true;
    return false;
}

// Every element of every canvas is walked each frame, so the classes' own records tell what a component is, sooner
// than casts.
void AppendObject(const SceneObject& object, UIDrawBatches& batches, bool nested) {
    if (!object.ActiveInHierarchy()) return;
    if (nested && IsNestedCanvas(object)) return;
    for (const auto& component : object.Components()) {
        const TypeInfo& type = component->Type();
        if (type.IsA<Graphic>()) {
            auto& graphic = static_cast<const Graphic&>(*component);
            if (graphic.Enabled()) AppendGraphic(graphic, batches);
        } else if (type.IsA<ParticleSystemRenderer>()) {
            AppendParticles(static_cast<ParticleSystemRenderer&>(*component), batches);
        }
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
