/*
 * Moves a transform at a speed set by the stick. The stick announces only changes, so the handler
 * stores a world velocity in displacementForce, and each frame applies it for the time elapsed
 * until a strength of 0 clears it.
 */
#include "input/modules/move_by_vstick_icm.h"

#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_object.h"
#include "input/controllers/input_controller_util.h"

namespace octolane {

REFLECT(MoveByVStickICM, engine::Component) {
    FIELDS(vStickController, orientationPlane, movedTransform, orientedTransform, inputValueToSpeed, displacementForce);
}

namespace {

constexpr float MinimumTurningDisplacement = 0.001f; ///< World units below which a move does not turn anything.

} // namespace

void MoveByVStickICM::OnAuthored() { vStickController = GetComponent<VStickInputController>(); }

void MoveByVStickICM::OnWake() { vStickController->VStickUpdate.Add(this, &MoveByVStickICM::OnVStickUpdate); }

void MoveByVStickICM::OnDestroy() {
    // The stick may already be gone at this point, hence the check before unsubscribing.
    if (VStickInputController* stick = vStickController.Get())
        stick->VStickUpdate.Remove(this, &MoveByVStickICM::OnVStickUpdate);
}

void MoveByVStickICM::OnVStickUpdate(engine::Vector2 direction, float strength) {
    if (strength == 0) {
        displacementForce = engine::Vector3::Zero();
        return;
    }
    // The screen axes are resolved when the stick changes; a camera turning while the stick is
    // still does not alter the stored velocity.
    displacementForce =
        NewTouchInputControllerExtensions::ScreenValueOnPlane(*vStickController, orientationPlane.Get(), direction) *
        inputValueToSpeed.Convert(strength);
}

void MoveByVStickICM::OnFrame() {
    if (displacementForce == engine::Vector3::Zero()) return;
    MoveOf(displacementForce * static_cast<float>(engine::Time::Delta()));
}

void MoveByVStickICM::MoveOf(engine::Vector3 displacement) {
    // The limit applies to one frame's move: at 0.02 seconds a frame, speeds under 0.05 move the
    // object without turning it. Either transform may be left unset.
    if (orientedTransform && displacement.Magnitude() > MinimumTurningDisplacement)
        orientedTransform->SetRotation(engine::Quaternion::LookRotation(displacement, engine::Vector3::Up()));
    if (movedTransform) movedTransform->SetPosition(movedTransform->Position() + displacement);
}

} // namespace octolane
