#include "engine/ui/widgets/graphic.h"

#include "engine/render/resources/material.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {

REFLECT(Graphic, Component) { FIELDS(color, raycastTarget, material); }

void Graphic::OnWake() { GetRectTransform(); }

RectTransform& Graphic::GetRectTransform() const {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) rect = &Object().AddComponent<RectTransform>();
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
    drawn.a *= CanvasGroup::EffectiveAlpha(Object());
    return drawn;
}

void Graphic::PopulateMesh(UIMesh& mesh) const {
    mesh.AddRect(GetRectTransform().GetRect(), Rect(0, 0, 1, 1), Color32(DrawnColor()));
}

} // namespace engine
