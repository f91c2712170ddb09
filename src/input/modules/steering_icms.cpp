/*
 * Drives a yaw pivot from input in two ways: one module sums drag deltas as events arrive and
 * spends the sum on a frame, the other reads the pad's axis afresh.
 */
#include "input/modules/steering_icms.h"

#include <algorithm>

namespace octolane {

REFLECT(SteeringDragICM, engine::Component) {
    FIELDS(inputController, yawPivot, steeringDrag, steeringMultiplier, accumulatedSteering);
}
REFLECT(SteeringWheelICM, engine::Component) { FIELDS(inputController, yawPivot, steeringWheel, steeringMultiplier); }

void SteeringDragICM::OnWake() { inputController->Drag.Add(this, &SteeringDragICM::OnDrag); }

void SteeringDragICM::OnDestroy() {
    if (InputController* controller = inputController.Get()) controller->Drag.Remove(this, &SteeringDragICM::OnDrag);
}

void SteeringDragICM::OnDrag() { accumulatedSteering += inputController->ViewportDelta().x; }

void SteeringDragICM::OnFrame() {
    if (!yawPivot) return;
    // A drag of 0.25 with multiplier 1 and the default 360 degrees moves the target by 90.
    steeringDrag.targetAngle += accumulatedSteering * steeringMultiplier * steeringDrag.anglePerViewportUnit;
    steeringDrag.ApplyRotationTo(*yawPivot);
    // Cleared once spent, or the same drag would move the target again next frame.
    accumulatedSteering = 0;
}

void SteeringWheelICM::OnFrame() {
    if (!inputController || !yawPivot) return;
    steeringWheel.UpdatePosition(std::clamp(inputController->HAxis() * steeringMultiplier, -1.0f, 1.0f));
    steeringWheel.ApplyRotationTo(*yawPivot);
}

} // namespace octolane
