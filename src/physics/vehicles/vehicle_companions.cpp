/*
 * Small add-ons that sit beside a car controller and read its ground state: extra gravity, a
 * landing effect, the tilt of the visual pivot and the wheel sub-steps. The tilt is shared between
 * two callbacks: the physics step sets it from the slope on the ground, and the frame update eases
 * it back in the air.
 */
#include "physics/vehicles/vehicle_companions.h"

#include "engine/core/time.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"

namespace octolane {

namespace {
/// Vertical speed below which a landing counts as coming from a fall, units a second.
constexpr float FallingSpeed = -0.1f;
} // namespace

void VehicleAddGravity::OnPhysicsStep() {
    float gravity = vehicleController->IsGrounded() ? gravityWhenGrounded : gravityWhenUngrounded;
    if (gravity == 0) return;
    engine::Rigidbody& body = *vehicleController->rigidbody;
    // Scaled by the step, as an acceleration: a gravity of 20 over a step of 0.02 s adds 0.4 units
    // a second downward.
    body.SetVelocity(body.Velocity() + engine::Vector3::Down() * (gravity * static_cast<float>(engine::Time::Delta())));
}

void VehiclePlayFxOnLanding::OnWake() { controller->LandOnGround.Add(this, &VehiclePlayFxOnLanding::OnLandOnGround); }

void VehiclePlayFxOnLanding::OnDestroy() {
    if (controller) controller->LandOnGround.Remove(this, &VehiclePlayFxOnLanding::OnLandOnGround);
}

void VehiclePlayFxOnLanding::OnLandOnGround() {
    if (controller->rigidbody->Velocity().y < FallingSpeed && fx) fx->Play();
}

void VehicleOrientatePitch::OnPhysicsStep() {
    if (!vehicleController->IsGrounded()) return;
    engine::Transform* frame = orientedBody ? orientedBody.Get() : vehicleController->orientedBody.Get();
    if (!frame) return;
    engine::Vector3 normal = vehicleController->GroundNormal();
    // Left as it is while the normal holds, even when something else has turned the pivot.
    if (normal == _cachedGroundNormal) return;
    _cachedGroundNormal = normal;
    // Right crossed with the normal gives the forward that lies in the slope: on flat ground, (1,
    // 0, 0) and (0, 1, 0) give (0, 0, 1).
    engine::Vector3 forward = engine::Vector3::Cross(frame->Right(), normal);
    pitchPivot->SetRotation(engine::Quaternion::LookRotation(forward, normal));
    engine::Vector3 local = pitchPivot->LocalEulerAngles();
    // The local yaw is dropped so that the pivot only tilts and takes its heading from its parent.
    pitchPivot->SetLocalEulerAngles({local.x, 0, local.z});
}

void VehicleOrientatePitch::OnFrame() {
    if (offGroundStabilize && !vehicleController->IsGrounded()) {
        engine::Quaternion target = engine::Quaternion::LookRotation(targetLocalAxis);
        engine::Quaternion current = pitchPivot->LocalRotation();
        float remaining = engine::Quaternion::Angle(current, target);
        if (remaining > angularMotion.zeroVelocityDistance) {
            float covered = angularMotion.MoveAngleTowardsOverTime(0, remaining);
            // Slerp wants a fraction, so the degrees covered are divided by those remaining: 9 out
            // of 90 turns a tenth of the way.
            pitchPivot->SetLocalRotation(engine::Quaternion::Slerp(current, target, covered / remaining));
        }
    }
    // Runs after the turn above, on the ground as in the air.
    pitchPivotSmooth->ApplyUpdate();
}

void ConfigureVehicleSubsteps::OnEnable() {
    // Handed over on enable alone, so later edits to the fields wait for the next enable. The
    // object must carry a wheel collider.
    GetComponent<engine::WheelCollider>()->SetSubsteps(speedThreshold, stepsBelowThreshold, stepsAboveThreshold);
}

REFLECT(VehicleAddGravity, engine::Component) { FIELDS(vehicleController, gravityWhenGrounded, gravityWhenUngrounded); }
REFLECT(VehiclePlayFxOnLanding, engine::Component) { FIELDS(controller, fx); }
REFLECT(VehicleOrientatePitch, engine::Component) {
    FIELDS(vehicleController, orientedBody, pitchPivot, pitchPivotSmooth, offGroundStabilize, targetLocalAxis,
           angularMotion, _cachedGroundNormal);
}
REFLECT(ConfigureVehicleSubsteps, engine::Component) {
    FIELDS(speedThreshold, stepsBelowThreshold, stepsAboveThreshold);
}

} // namespace octolane
