/*
 * Raises Clicked on a pointer click while the button is active, enabled and interactable.
 */
#include "engine/ui/widgets/button.h"

namespace engine {

REFLECT(Button, Selectable) {}

void Button::OnPointerClick(PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) Clicked.Raise();
}

} // namespace engine
