/*
 * Follows a press on the ground plane through None, Touched and Dragged. A press that misses the
 * plane stays in None, so its drags are ignored and no sling starts or ends. groundPlane must be
 * set before the first touch.
 */
#include "input/controllers/sling_touch_input_controller.h"

#include "engine/scene/transform.h"

namespace octolane {

REFLECT_ENUM(SlingState, None, Touched, Dragged);
REFLECT(SlingTouchInputController, InputController) {
    FIELDS(groundPlane, isDebugModeActive, slingState, SlingFrom, SlingTo);
}

void SlingTouchInputController::OnTouchDown() {
    slingState = SlingState::None;
    engine::Vector3 point;
    if (!TryProjectViewportPositionOnPlane(*groundPlane, point)) return;
    SlingFrom = SlingTo = point;
    slingState = SlingState::Touched;
}

void SlingTouchInputController::OnDrag() {
    if (slingState == SlingState::None) return;
    engine::Vector3 point;
    // A miss during the pull keeps the last SlingTo.
    if (!TryProjectViewportPositionOnPlane(*groundPlane, point)) return;
    SlingTo = point;
    if (slingState == SlingState::Touched) {
        OnSlingStart();
        slingState = SlingState::Dragged;
    }
    OnSling();
}

void SlingTouchInputController::OnTouchUp() {
    // Announced before the points are cleared, so subscribers can still read SlingDelta().
    if (slingState == SlingState::Dragged) OnSlingEnd();
    slingState = SlingState::None;
    SlingFrom = SlingTo = engine::Vector3::Zero();
}

} // namespace octolane
