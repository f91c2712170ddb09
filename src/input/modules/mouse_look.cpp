/*
 * Adds up two pairs of input axes each frame and writes the result as the object's local rotation.
 * Yaw is read back from the transform and increased, while pitch lives in rotationY, so a pitch
 * set elsewhere is overwritten.
 */
#include "input/modules/mouse_look.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace octolane {

REFLECT_STRUCT(MouseLookAxis) { FIELDS(isEnabled, horizontalAxisName, verticalAxisName, sensitivityX, sensitivityY); }
REFLECT_ENUM(RotationAxes, XAndY, X, Y);
REFLECT(MouseLook, engine::Component) { FIELDS(primary, secondary, axes, invertY, minimumY, maximumY, rotationY); }

float MouseLookAxis::hAxis() const { return isEnabled ? engine::Input::GetAxis(horizontalAxisName) * sensitivityX : 0; }

float MouseLookAxis::vAxis() const { return isEnabled ? engine::Input::GetAxis(verticalAxisName) * sensitivityY : 0; }

void MouseLook::OnWake() {
    // Physics may no longer turn the body against the look; the locks it already had are kept.
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->SetAxisLocks(body->AxisLocks() | engine::AxisLock::Rotation);
}

// With X alone nothing turns, as the look has always done; yaw-only looking was never asked of it.
void MouseLook::OnFrame() {
    if (axes == RotationAxes::X) return;
    float yaw = primary.hAxis() + secondary.hAxis();
    float pitch = primary.vAxis() + secondary.vAxis();
    engine::Transform& transform = GetTransform();
    float currentYaw = transform.LocalEulerAngles().y;
    // The clamped sum is what is stored, so overshoot is not remembered: 59 plus 3 stops at 60,
    // and a following -1 gives 59 at once.
    rotationY = std::clamp(rotationY + pitch * (invertY ? -1.0f : 1.0f), minimumY, maximumY);
    float newYaw = axes == RotationAxes::XAndY ? currentYaw + yaw : currentYaw;
    transform.SetLocalEulerAngles({-rotationY, newYaw, 0});
}

} // namespace octolane
