/*
 * Turns drag events into a smoothed world movement. OnDrag converts a viewport delta into a world
 * vector and adds it to remainingTranslation; OnFrame takes a part of that out under the motion
 * law and moves the transform by it.
 */
#include "input/modules/move_to_icm.h"

#include "diagnostics/console/debug_console.h"
#include "diagnostics/console/debug_text.h"

#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "foundation/maths/math_util.h"
#include "input/controllers/input_controller_util.h"

namespace octolane {

REFLECT(MoveToICM, engine::Component) {
    FIELDS(inputController, orientationPlane, movedTransform, movedUnitPerViewportUnit, smoothMove, displayDebug,
           remainingTranslation);
}

void MoveToICM::OnWake() { inputController->Drag.Add(this, &MoveToICM::OnDrag); }

void MoveToICM::OnDestroy() {
    if (InputController* controller = inputController.Get()) controller->Drag.Remove(this, &MoveToICM::OnDrag);
}

void MoveToICM::OnDrag() {
    // With nothing to move, the drag is dropped and not stored, so a transform set later does not
    // glide off by old input.
    if (!movedTransform) return;
    engine::Vector2 delta = inputController->ViewportDelta();
    if (delta == engine::Vector2::Zero()) return;
    remainingTranslation +=
        NewTouchInputControllerExtensions::ScreenValueOnPlane(*inputController, orientationPlane.Get(), delta) *
        movedUnitPerViewportUnit;
}

void MoveToICM::OnFrame() {
    if (!movedTransform || remainingTranslation == engine::Vector3::Zero()) return;
    engine::Vector3 from = movedTransform->Position();
    engine::Vector3 to = MathUtil::MoveTowardsOverTimeUsingDistance(
        from, from + remainingTranslation, static_cast<float>(engine::Time::Delta()), smoothMove);
    movedTransform->SetPosition(to);
    // Taking off what was travelled keeps the total equal to the drag: with 3 units left and a
    // step of 1, 2 stay for later frames.
    remainingTranslation -= to - from;
    if (!displayDebug) return;
    engine::Vector3 travel = to - from;
    DebugConsole::LogVar(Object().Name(), "remainingTranslation", remainingTranslation);
    DebugConsole::Log(fmt::format("Travel delta : {} => {}", DebugText::Of(travel.Magnitude()), DebugText::Of(travel)));
}

} // namespace octolane
