/*
 * Turns pointer samples into touch and drag phases. Each update reads position and buttons, then
 * runs the hooks in the order press, drag, release, position change, and finally the controller
 * update. The hooks raise the events by default. A press ends through JustUp, reached either from
 * a sampled release or from switching the controller off, and that clears the drag state for the
 * next press.
 */
#include "input/controllers/input_controller.h"

#include "app/scheduling/execution_order.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/plane.h"
#include "engine/render/scene/camera.h"
#include "engine/render/window/window.h"
#include "engine/scene/transform.h"
#include "input/source/input_sync.h"

namespace octolane {

REFLECT(InputController, UpdateableBehaviour) {
    FIELDS(previousViewportPosition, mainCamera);
    ExecutionOrderAttribute::Mark(type, -99);
}

void InputController::OnAuthored() { mainCamera = engine::Camera::Main(); }

void InputController::OnStart() {
    if (mainCamera) return;
    mainCamera = engine::Camera::Main();
    if (!mainCamera) engine::Log::Warning("Unable to get the main camera", this);
}

void InputController::SetIsActive(bool value) {
    // Worked out before the base call, which may change what IsActive() returns.
    bool switchedOff = IsActive() && !value;
    UpdateableBehaviour::SetIsActive(value);
    if (switchedOff && InputSync::Input().GetMouseButton(0)) JustUp();
}

float InputController::UpdateDeltaTime() const { return static_cast<float>(engine::Time::Delta()); }

// Without a camera there is no viewport to measure in, so nothing is sampled until one is set.
void InputController::OnUpdate() {
    if (!mainCamera) return;
    UpdateInputs();
    OnControllerUpdate();
}

void InputController::UpdateInputs() {
    IInput& input = InputSync::Input();
    engine::Vector2 screen = input.mousePosition();
    engine::Vector3 viewport = mainCamera->ScreenToViewportPoint({screen.x, screen.y, 0});
    viewportPosition = {viewport.x, viewport.y};
    isDown = input.GetMouseButton(0);
    isJustDown = input.GetMouseButtonDown(0);
    isJustUp = input.GetMouseButtonUp(0);

    if (isJustDown) OnTouchDown();
    // The sampling of the press itself gives no delta, so the jump from the pointer's earlier
    // resting place to the touch is not taken for a drag.
    if (isDown && !isJustDown) {
        viewportDelta = GetViewportValueCorrectedWithScreenRatio(viewportPosition - previousViewportPosition);
        isDragging = viewportDelta != engine::Vector2::Zero();
        // The first moving sampling starts the drag; its own movement is not counted.
        if (!hasDragStarted && isDragging) {
            // isDragging stays true, so OnDrag follows OnDragStart in this same sampling with a
            // zero delta. Moves of 0.02, 0.03 and 0.01 thus accumulate to 0.04.
            hasDragStarted = true;
            viewportDelta = accumulatedViewportDelta = engine::Vector2::Zero();
            OnDragStart();
        }
        accumulatedViewportDelta += viewportDelta;
        if (isDragging) OnDrag();
    }
    if (isJustUp) JustUp();
    // Runs with or without a press, and before the previous position is overwritten, so an
    // override can still compare the two.
    if (viewportPosition != previousViewportPosition) OnPositionChange();
    previousViewportPosition = viewportPosition;
}

void InputController::JustUp() {
    // The hooks run before the state is cleared, so they can still read the last deltas and
    // HasDragStarted(). Touch up comes before drag end, and a tap without movement gets touch up
    // alone.
    OnTouchUp();
    if (hasDragStarted) {
        OnDragEnd();
        hasDragStarted = false;
    }
    viewportDelta = accumulatedViewportDelta = engine::Vector2::Zero();
}

engine::Ray InputController::ViewportRay() const {
    // Needs mainCamera to be set.
    return mainCamera->ViewportPointToRay({viewportPosition.x, viewportPosition.y, 0});
}

bool InputController::TryProjectViewportPositionOnPlane(const engine::Transform& groundPlane,
                                                        engine::Vector3& positionOnPlane) const {
    engine::Plane plane(groundPlane.Forward(), groundPlane.Position());
    engine::Ray ray = ViewportRay();
    float distance = 0;
    if (!plane.Raycast(ray, distance)) {
        // The output is written on failure too, and zero may be a real point of the plane, so
        // callers must go by the result.
        positionOnPlane = engine::Vector3::Zero();
        return false;
    }
    positionOnPlane = ray.GetPoint(distance);
    return true;
}

engine::Vector2 InputController::GetViewportValueCorrectedWithScreenRatio(engine::Vector2 viewportValue) {
    // On a 1920 by 1080 screen the ratio is about 1.78, so 0.1 of the width becomes 0.178 screen
    // heights, and equal distances on screen count equally on both axes.
    float ratio = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    return {viewportValue.x * ratio, viewportValue.y};
}

// An override of one of these hooks that does not call its base version leaves that event
// unraised.
void InputController::OnControllerUpdate() { ControllerUpdate.Raise(); }
void InputController::OnTouchDown() { TouchDown.Raise(); }
void InputController::OnTouchUp() { TouchUp.Raise(); }
void InputController::OnDragStart() { DragStart.Raise(); }
void InputController::OnDragEnd() { DragEnd.Raise(); }
void InputController::OnDrag() { Drag.Raise(); }

} // namespace octolane
