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
    body.SetVelocity(body.Velocity() + engine::Vector3::Down() * (gravity * static_cast<float>(engine::Time::Delta())));
}

void VehiclePlayFxOnLanding::OnWake() { controller->LandOnGround.Add(this, &VehiclePlayFxOnLanding::OnLandOnGround); }

void VehiclePlayFxOnLanding::OnDestroy() {
    if (controller) controller->LandOnGround.Remove(this, &VehiclePlayFxOnLanding::OnLandOnGround);
}

void VehiclePlayFxOnLanding::OnLandOnGround() {
    if (controller->rigidbody->Velocity().y < FallingSpeed && fx) fx->Play();
}

void ConfigureVehicleSubsteps::OnEnable() {
    GetComponent<engine::WheelCollider>()->SetSubsteps(speedThreshold, stepsBelowThreshold, stepsAboveThreshold);
}

REFLECT(VehicleAddGravity, engine::Component) { FIELDS(vehicleController, gravityWhenGrounded, gravityWhenUngrounded); }
REFLECT(VehiclePlayFxOnLanding, engine::Component) { FIELDS(controller, fx); }
REFLECT(ConfigureVehicleSubsteps, engine::Component) {
    FIELDS(speedThreshold, stepsBelowThreshold, stepsAboveThreshold);
}

} // namespace octolane
