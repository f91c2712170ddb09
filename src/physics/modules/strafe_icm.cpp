/*
 * Moves a target in the XZ plane by the player's drags. The drag handler only adds to strafeDrag;
 * OnFrame applies that to a transform target and OnPhysicsStep to a body target, so a body moves
 * in step with physics.
 */
#include "physics/modules/strafe_icm.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "input/controllers/dpad_input_controller.h"

namespace octolane {

using engine::Vector2;
using engine::Vector3;

Vector3 StrafeICM::StrafeTargetPosition() const {
    if (strafeTargetTransform) return strafeTargetTransform->Position();
    if (strafeTargetRigidbody) return strafeTargetRigidbody->Position();
    return _strafeTargetPosition;
}

void StrafeICM::SetStrafeTargetPosition(Vector3 value) {
    // Stored even when a target takes the value, so that the position can be read back with no
    // target set.
    _strafeTargetPosition = value;
    if (strafeTargetTransform) strafeTargetTransform->SetPosition(value);
    if (strafeTargetRigidbody) strafeTargetRigidbody->SetPosition(value);
}

void StrafeICM::OnAuthored() {
    controller = GetComponent<GroundableController>();
    // The field accepts any InputController, but authoring looks only for the d-pad kind.
    inputController = GetComponent<DPadInputController>();
}

void StrafeICM::OnWake() {
    inputController->Drag.Add(this, &StrafeICM::OnDrag);
    // Brings the targets to this object's own position, wherever they were placed before.
    SetStrafeTargetPosition(GetTransform().Position());
}

void StrafeICM::OnDestroy() {
    if (inputController) inputController->Drag.Remove(this, &StrafeICM::OnDrag);
}

void StrafeICM::OnDrag() {
    Vector2 delta = inputController->ViewportDelta();
    // Locks an axis by dropping the other part: a drag of (0.2, 0.1) becomes (0.2, 0) for X, while
    // XY keeps both.
    if (strafeAxis == StrafeAxis::X) delta.y = 0;
    if (strafeAxis == StrafeAxis::Y) delta.x = 0;
    strafeDrag.AddStrafe(delta);
}

void StrafeICM::OnFrame() {
    if (strafeTargetTransform)
        strafeDrag.ApplyStrafeTo(*strafeTargetTransform, PositionSpace::World, SpacePlane::TopXZ);
}

void StrafeICM::OnPhysicsStep() {
    if (strafeTargetRigidbody) strafeDrag.ApplyStrafeTo(*strafeTargetRigidbody, SpacePlane::TopXZ);
}

REFLECT_ENUM(StrafeAxis, X, Y, XY);
REFLECT(StrafeICM, engine::Component) {
    FIELDS(controller, inputController, strafeTargetTransform, strafeTargetRigidbody, strafeAxis, strafeDrag,
           _strafeTargetPosition);
}

} // namespace octolane
