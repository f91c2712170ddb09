/*
 * Maps a virtual stick to transforms in four ways. MoveByVStickICM works by events: a stick update
 * stores a world velocity, and OnFrame turns that into a displacement for MoveOf. The others read
 * the stick during their own updates, and of these the camera target alone keeps a smoothed value
 * between frames. The two modules that move on a plane share OnPlane to bring the stick's
 * direction into world space.
 */
#include "input/modules/vstick_icms.h"

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/maths/math_util.h"
#include "input/controllers/input_controller_util.h"

namespace octolane {

REFLECT(MoveByVStickICM, engine::Component) {
    FIELDS(vStickController, orientationPlane, movedTransform, orientedTransform, inputValueToSpeed, displacementForce);
}
REFLECT(MoveAroundPivotVStickICM, UpdateableBehaviour) {
    FIELDS(vStickController, movedTransform, pivotTransform, orientationPlane, viewportDeltaToDistance);
}
REFLECT(MoveCameraTargetVStickICM, engine::Component) {
    FIELDS(vStickController, cameraTarget, cameraTargetMinDistance, cameraTargetMaxDistance, moveToTargetMotion,
           moveBackToZeroMotion, targetValue);
}
REFLECT(MoveDirectionArrowVStickICM, engine::Component) {
    FIELDS(vStickController, directionArrow, directionArrowMinDistance, directionArrowMaxDistance,
           directionArrowScaleZeroDistance, directionArrowScaleOneDistance);
}

namespace {

constexpr float MinimumTurningDisplacement = 0.001f; ///< World units below which a move does not turn anything.

// The stick's 2D value as a world vector on the plane, screen up being forward.
engine::Vector3 OnPlane(const VStickInputController& stick, const engine::Transform* plane, engine::Vector2 value) {
    engine::Vector3 forward, right;
    // Fills both axes for the plane; a value of (1, 0) then gives right alone and (0, 1) forward
    // alone.
    NewTouchInputControllerExtensions::GetOrientationAxis(stick, plane, forward, right);
    return right * value.x + forward * value.y;
}

} // namespace

void MoveByVStickICM::OnAuthored() { vStickController = GetComponent<VStickInputController>(); }

void MoveByVStickICM::OnWake() { vStickController->VStickUpdate.Add(this, &MoveByVStickICM::OnVStickUpdate); }

void MoveByVStickICM::OnDestroy() {
    // An empty reference means there is no stick left to unsubscribe from.
    if (VStickInputController* stick = vStickController.Get())
        stick->VStickUpdate.Remove(this, &MoveByVStickICM::OnVStickUpdate);
}

void MoveByVStickICM::OnVStickUpdate(engine::Vector2 direction, float strength) {
    // A released stick must clear the velocity here, since OnFrame goes on moving by the stored
    // one until another update changes it.
    if (strength == 0) {
        displacementForce = engine::Vector3::Zero();
        return;
    }
    // The plane's axes are read at this moment, so a plane that turns afterwards affects the
    // motion only from the next stick update.
    displacementForce =
        OnPlane(*vStickController, orientationPlane.Get(), direction) * inputValueToSpeed.Convert(strength);
}

void MoveByVStickICM::OnFrame() {
    if (displacementForce == engine::Vector3::Zero()) return;
    // Scaling by the frame time makes the distance independent of the frame rate: 2 units a second
    // over 0.02 s is 0.04 units.
    MoveOf(displacementForce * static_cast<float>(engine::Time::Delta()));
}

void MoveByVStickICM::MoveOf(engine::Vector3 displacement) {
    // A near-zero displacement gives no dependable direction to face, so the last facing is kept
    // while the position below still changes.
    if (orientedTransform && displacement.Magnitude() > MinimumTurningDisplacement)
        orientedTransform->SetRotation(engine::Quaternion::LookRotation(displacement, engine::Vector3::Up()));
    if (movedTransform) movedTransform->SetPosition(movedTransform->Position() + displacement);
}

void MoveAroundPivotVStickICM::OnAuthored() { SetUpdateMode(UpdateMode::FixedUpdate); }

void MoveAroundPivotVStickICM::OnUpdate() {
    if (!movedTransform || !pivotTransform) return;
    engine::Vector3 pivot = pivotTransform->Position();
    float value = vStickController->Value();
    // At rest the transform sits exactly on the pivot. The default distance range begins at 0.05,
    // so the conversion is left out here.
    if (value <= 0) {
        movedTransform->SetPosition(pivot);
        return;
    }
    float distance = viewportDeltaToDistance.Convert(value);
    // Set from the pivot and not added to the last position, so the transform follows a moving
    // pivot and no drift builds up.
    movedTransform->SetPosition(
        pivot + OnPlane(*vStickController, orientationPlane.Get(), vStickController->Direction()) * distance);
}

void MoveCameraTargetVStickICM::OnAuthored() { vStickController = GetComponent<VStickInputController>(); }

void MoveCameraTargetVStickICM::OnFrame() {
    if (!vStickController || !cameraTarget) return;
    float value = vStickController->Value();
    const MotionUsingDistance& motion = value > 0 ? moveToTargetMotion : moveBackToZeroMotion;
    // The goal is held at 0 or above, so an idle stick brings targetValue back to rest.
    targetValue = MathUtil::MoveTowardsOverTimeUsingDistance(targetValue, value > 0 ? value : 0,
                                                             static_cast<float>(engine::Time::Delta()), motion);
    engine::Vector3 local = cameraTarget->LocalPosition();
    // The easing is already in targetValue, so a change to either distance shows at once.
    local.z = engine::Mathf::Lerp(cameraTargetMinDistance, cameraTargetMaxDistance, targetValue);
    cameraTarget->SetLocalPosition(local);
}

void MoveDirectionArrowVStickICM::OnAuthored() { vStickController = GetComponent<VStickInputController>(); }

void MoveDirectionArrowVStickICM::OnFrame() {
    if (!vStickController || !directionArrow) return;
    float z = engine::Mathf::Lerp(directionArrowMinDistance, directionArrowMaxDistance, vStickController->Value());
    engine::Vector3 local = directionArrow->LocalPosition();
    local.z = z;
    directionArrow->SetLocalPosition(local);
    // Taking the scale from z lets its two distances be tuned apart from the travel; with the
    // defaults z = 3.25 gives scale 0.25.
    float scale = MathUtil::Interpolate(z, directionArrowScaleZeroDistance, directionArrowScaleOneDistance, 0, 1);
    directionArrow->SetLocalScale({scale, scale, scale});
}

} // namespace octolane
