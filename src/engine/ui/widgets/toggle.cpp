/*
 * Keeps an on/off value and a mark enabled to match it; a click flips the value through SetIsOn,
 * which notifies listeners after SetIsOnWithoutNotify has stored it.
 */
#include "engine/ui/widgets/toggle.h"

#include "engine/ui/widgets/graphic.h"

namespace engine {

REFLECT(Toggle, Selectable) { FIELDS(isOn, mark); }

void Toggle::OnWake() {
    Selectable::OnWake();
    ShowMark();
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    SetIsOnWithoutNotify(value);
    // Raised last, so listeners find both IsOn and the mark already updated.
    ValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowMark();
}

void Toggle::SetMark(Graphic* graphic) {
    mark = graphic;
    ShowMark();
}

void Toggle::ShowMark() {
    if (Graphic* graphic = mark.Get()) graphic->SetEnabled(isOn);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn);
}

} // namespace engine
