/*
 * Turns a yaw pivot from player input in one of two modes. The input events only store values:
 * drags add up in accumulatedSteering, while d-pad updates overwrite the axes. OnFrame then spends
 * the drag sum or passes the horizontal axis to the wheel parameters, and either way applies the
 * rotation to the pivot. Handlers added in OnWake are removed in OnDestroy.
 */
#include "physics/modules/deprecated_vehicle_steering_controller.h"

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace octolane {

void deprecated_VehicleSteeringController::OnWake() {
    engine::Log::Warning("This component is obsolete. Please use either SteeringWheelController or "
                         "SteeringByDragController (might need to update those components however...)",
                         this);
    inputController->Drag.Add(this, &deprecated_VehicleSteeringController::OnDrag);
    inputController->DPadUpdated.Add(this, &deprecated_VehicleSteeringController::OnDPadUpdated);
}

void deprecated_VehicleSteeringController::OnDestroy() {
    // The input controller may already be gone at teardown, and then there is nothing to
    // unsubscribe from.
    if (!inputController) return;
    inputController->Drag.Remove(this, &deprecated_VehicleSteeringController::OnDrag);
    inputController->DPadUpdated.Remove(this, &deprecated_VehicleSteeringController::OnDPadUpdated);
}

void deprecated_VehicleSteeringController::OnValidate() { engine::Log::Warning("This component is deprecated", this); }

// Drags that arrive between two frames add up: 0.1 and then 0.05 leave 0.15 for OnFrame.
void deprecated_VehicleSteeringController::OnDrag() { accumulatedSteering += inputController->ViewportDelta().x; }

void deprecated_VehicleSteeringController::OnDPadUpdated(float horizontal, float vertical) {
    hAxis = horizontal;
    vAxis = vertical;
}

void deprecated_VehicleSteeringController::OnFrame() {
    if (!isActive) return;
    // Later lines win: a held key replaces the d-pad's value, right beats left when both are held,
    // and isAlwaysTurningRight beats them all.
    if (engine::Input::GetKey(engine::KeyCode::LeftArrow)) hAxis = -1;
    if (engine::Input::GetKey(engine::KeyCode::RightArrow)) hAxis = 1;
    if (isAlwaysTurningRight) hAxis = 1;
    bool inAir = !vehicleController->IsGrounded();
    if (inAir && steeringFactorInAir <= 0) return;
    if (steeringMode == SteeringMode::DragRotation) {
        if (accumulatedSteering != 0) {
            if (inAir) accumulatedSteering *= steeringFactorInAir;
            steeringDrag.UpdateTargetAngle(accumulatedSteering);
            // Reset once used, so each drag counts towards the target angle a single time.
            accumulatedSteering = 0;
        }
        // Runs on frames without a new drag too, so the pivot can go on turning towards an earlier
        // target.
        steeringDrag.ApplyRotationTo(*yawPivot);
    } else if (steeringMode == SteeringMode::SteeringWheel) {
        if (inAir) hAxis *= steeringFactorInAir;
        steeringWheel.UpdatePosition(hAxis);
        steeringWheel.ApplyRotationTo(*yawPivot);
    }
}

REFLECT_ENUM(SteeringMode, SteeringWheel, DragRotation);
REFLECT(deprecated_VehicleSteeringController, engine::Component) {
    FIELDS(vehicleController, yawPivot, inputController, steeringMode, steeringWheel, steeringDrag, steeringFactorInAir,
           isAlwaysTurningRight, accumulatedSteering, hAxis, vAxis);
}

} // namespace octolane
