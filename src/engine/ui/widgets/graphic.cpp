/*
 * Makes a graphic's geometry on demand and keeps it. Setters raise the version, and Geometry
 * compares it, the rectangle and the drawn colour with what the kept mesh was made from. On a
 * difference, or when NoteShape reports one, PopulateMesh runs and the enabled mesh effects
 * follow.
 */
#include "engine/ui/widgets/graphic.h"

#include "engine/render/resources/material.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/widgets/mesh_effect.h"

namespace engine {

REFLECT(Graphic, Component) { FIELDS(color, raycastTarget, material); }

namespace {

constexpr size_t RectCorners = 4;
constexpr size_t RectIndices = 6;

} // namespace

void Graphic::OnCreated() { MakeRoom(RectCorners, RectIndices); }

void Graphic::MakeRoom(size_t corners, size_t indices) {
    geometry.vertices.reserve(corners);
    geometry.indices.reserve(indices);
}

void Graphic::OnWake() { GetRectTransform(); }

// An object without a RectTransform gets one here, so a const call may add a component; OnWake
// calls it early for that.
RectTransform& Graphic::GetRectTransform() const {
    if (RectTransform* kept = rectTransform.Get()) return *kept;
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) rect = &Object().AddComponent<RectTransform>();
    rectTransform = rect;
    return *rect;
}

Canvas* Graphic::GetCanvas() const { return Canvas::Of(Object()); }

void Graphic::SetColor(Color value) {
    if (value == color) return;
    color = value;
    SetVerticesDirty();
}

Material* Graphic::GetMaterial() const { return material.Get(); }

void Graphic::SetMaterial(Material* value) {
    material = value;
    SetVerticesDirty();
}

void Graphic::SetTint(Color value) {
    if (value == tint) return;
    tint = value;
    SetVerticesDirty();
}

Color Graphic::DrawnColor() const {
    Color drawn = color * tint;
    // The groups' alpha multiplies in: a colour alpha of 0.5 under an effective group alpha of 0.5
    // draws at 0.25.
    drawn.a *= CanvasGroup::EffectiveAlpha(Object());
    return drawn;
}

void Graphic::PopulateMesh(UIMesh& mesh) const {
    mesh.AddRect(GetRectTransform().GetRect(), Rect(0, 0, 1, 1), Color32(DrawnColor()));
}

const UIMesh& Graphic::Geometry() const {
    // First, since noting may lay text out again, which counts as a new version.
    const bool reshaped = NoteShape();
    // The rectangle and colour are compared by value, since a group's alpha can change with no
    // setter called here.
    const Made now{version, GetRectTransform().GetRect(), DrawnColor()};
    if (!reshaped && now == made) return geometry;
    made = now;
    geometry.Clear();
    PopulateMesh(geometry);
    // Effects run in component order, each reshaping what the one before it left.
    for (const auto& component : Object().Components())
        if (auto* effect = ComponentAs<MeshEffect>(*component); effect && effect->Enabled())
            effect->Apply(geometry, version);
    return geometry;
}

} // namespace engine
