/*
 * Accumulates drag into a vector limited in length, then derives a direction and a strength from
 * it. Both go through SetVStickState, which stores them before announcing and stays silent when
 * neither changed.
 */
#include "input/controllers/vstick_input_controller.h"

namespace octolane {

REFLECT(VStickInputController, InputController) {
    FIELDS(minInputViewportDistance, fullInputViewportDistance, vStickAccumulatedDelta);
}

void VStickInputController::SetVStickState(engine::Vector2 newDirection, float newValue) {
    if (newDirection == direction && newValue == value) return;
    direction = newDirection;
    value = newValue;
    OnVStickUpdate(direction, value);
}

// The new drag weighs twice the previous direction, so the stick turns smoothly rather than snapping.
void VStickInputController::OnDrag() {
    InputController::OnDrag();
    vStickAccumulatedDelta =
        engine::Vector2::ClampMagnitude(vStickAccumulatedDelta + viewportDelta, fullInputViewportDistance);
    float length = vStickAccumulatedDelta.Magnitude();
    // Inside the dead zone the last direction and value are kept, not zeroed; only the end of the
    // drag does that.
    if (length < minInputViewportDistance) return;
    // From (1, 0), a drag along (0, 1) gives (0.5, 1), normalized to about (0.45, 0.89). With the
    // old direction at half weight, even an opposite drag cannot cancel the sum to zero.
    engine::Vector2 turned = (direction * 0.5f + vStickAccumulatedDelta.Normalized()).Normalized();
    SetVStickState(turned, length / fullInputViewportDistance);
}

void VStickInputController::OnDragEnd() {
    InputController::OnDragEnd();
    vStickAccumulatedDelta = engine::Vector2::Zero();
    SetVStickState(engine::Vector2::Zero(), 0);
}

void VStickInputController::OnVStickUpdate(engine::Vector2 stickDirection, float stickValue) {
    VStickUpdate.Raise(stickDirection, stickValue);
}

} // namespace octolane
