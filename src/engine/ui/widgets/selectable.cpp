/*
 * Turns pointer events and the interactable flag into a tint on the target graphic. The setters
 * and pointer handlers each change one field and then call ApplyState, which asks CurrentState for
 * the state and picks the matching colour. The state itself is not stored, only the flags it is
 * worked out from.
 */
#include "engine/ui/widgets/selectable.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/widgets/graphic.h"

namespace engine {

REFLECT_STRUCT(ColorBlock) { FIELDS(normalColor, highlightedColor, pressedColor, disabledColor, colorMultiplier); }
REFLECT_ENUM(SelectionState, Normal, Highlighted, Pressed, Disabled);
REFLECT(Selectable, Component) { FIELDS(interactable, targetGraphic, colors); }

void Selectable::OnWake() {
    // A graphic set in the fields is kept. The lookup comes before ApplyState, which does nothing
    // without a target.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyState();
}

// Clears both flags so that a control disabled in mid-press does not come back pressed or
// highlighted when OnEnable applies the state again.
void Selectable::OnDisable() {
    pointerInside = false;
    pointerDown = false;
    ApplyState();
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    ApplyState();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Object()); }

void Selectable::SetColors(const ColorBlock& value) {
    colors = value;
    ApplyState();
}

// The order is the precedence: a press outranks hovering, so dragging off a held control leaves it
// Pressed until OnPointerUp or OnDisable.
SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown) return SelectionState::Pressed;
    if (pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyState() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    Color tint = colors.normalColor;
    switch (CurrentState()) {
    case SelectionState::Normal: break;
    case SelectionState::Highlighted: tint = colors.highlightedColor; break;
    case SelectionState::Pressed: tint = colors.pressedColor; break;
    case SelectionState::Disabled: tint = colors.disabledColor; break;
    }
    graphic->SetTint(tint * colors.colorMultiplier);
}

void Selectable::OnPointerEnter(PointerEvent&) {
    pointerInside = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEvent&) {
    pointerInside = false;
    ApplyState();
}

void Selectable::OnPointerDown(PointerEvent&) {
    pointerDown = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEvent&) {
    pointerDown = false;
    ApplyState();
}

} // namespace engine
