/*
 * Turns drag deltas into two independent axis values. Each drag adds to a clamped sum that is
 * divided by the full distance; the end of the drag clears the sum and announces 0, 0.
 */
#include "input/controllers/dpad_input_controller.h"

#include <algorithm>

namespace octolane {

REFLECT(DPadInputController, InputController) {
    FIELDS(fullHorizontalInputViewportDistance, fullVerticalInputViewportDistance, vStickAccumulatedDelta);
}

void DPadInputController::OnDrag() {
    InputController::OnDrag();
    vStickAccumulatedDelta += viewportDelta;
    float& x = vStickAccumulatedDelta.x;
    float& y = vStickAccumulatedDelta.y;
    // Clamping the sum itself lets a reversal act at once: with a full distance of 0.2, 0.25 is
    // held at 0.2, and moving back 0.05 gives 0.75.
    x = std::clamp(x, -fullHorizontalInputViewportDistance, fullHorizontalInputViewportDistance);
    y = std::clamp(y, -fullVerticalInputViewportDistance, fullVerticalInputViewportDistance);
    OnDPadUpdate(x / fullHorizontalInputViewportDistance, y / fullVerticalInputViewportDistance);
}

void DPadInputController::OnDragEnd() {
    InputController::OnDragEnd();
    vStickAccumulatedDelta = engine::Vector2::Zero();
    OnDPadUpdate(0, 0);
}

void DPadInputController::OnDPadUpdate(float horizontal, float vertical) {
    // Stored before raising, so subscribers reading HAxis() and VAxis() see the announced values.
    hAxis = horizontal;
    vAxis = vertical;
    DPadUpdated.Raise(hAxis, vAxis);
}

} // namespace octolane
