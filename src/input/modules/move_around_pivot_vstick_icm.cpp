/*
 * Recomputes the position from the pivot on each update rather than adding to the last one, so the
 * moved transform follows a moving pivot and returns to it when the stick is released.
 */
#include "input/modules/move_around_pivot_vstick_icm.h"

#include "input/controllers/input_controller_util.h"

namespace octolane {

REFLECT(MoveAroundPivotVStickICM, UpdateableBehaviour) {
    FIELDS(vStickController, movedTransform, pivotTransform, orientationPlane, viewportDeltaToDistance);
}

void MoveAroundPivotVStickICM::OnAuthored() { SetUpdateMode(UpdateMode::FixedUpdate); }

void MoveAroundPivotVStickICM::OnUpdate() {
    // orientationPlane is not required: without it the offset lies in the horizontal plane.
    if (!vStickController || !movedTransform || !pivotTransform) return;
    engine::Vector3 pivot = pivotTransform->Position();
    float value = vStickController->Value();
    // At rest the offset is skipped altogether, so the stick's camera is not needed here.
    if (value <= 0) {
        movedTransform->SetPosition(pivot);
        return;
    }
    float distance = viewportDeltaToDistance.Convert(value);
    movedTransform->SetPosition(pivot + NewTouchInputControllerExtensions::ScreenValueOnPlane(
                                            *vStickController, orientationPlane.Get(), vStickController->Direction()) *
                                            distance);
}

} // namespace octolane
