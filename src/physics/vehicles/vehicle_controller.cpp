/*
 * Computes the car's new velocity at each physics step. After the ground probe and the stabilizer,
 * the velocity is taken into the car's frame, passed by reference through grip, friction, push and
 * limits, and written back to the body once. Without an `orientedBody` the world axes serve as
 * that frame.
 */
#include "physics/vehicles/vehicle_controller.h"

#include <algorithm>
#include <cmath>

#include "foundation/maths/math_util.h"

namespace octolane {

using engine::Vector3;

namespace {

Vector3 Ground(Vector3 v) { return {v.x, 0, v.z}; }

Vector3 WithGround(Vector3 v, Vector3 ground) { return {ground.x, v.y, ground.z}; }

} // namespace

// One template serves both enums because their enumerators share the same names.
template <class Model>
float VehicleController::FromModel(Model model, float constant, const RangeInterpolation& fromAngle,
                                   const RangeInterpolation& fromLateralSpeed, Slide slide) {
    switch (model) {
    case Model::FromConstant: return constant;
    case Model::FromOrientationAngle: return fromAngle.Convert(slide.orientationAngle);
    case Model::FromLateralVelocity: return fromLateralSpeed.Convert(slide.lateralSpeed);
    }
    // Reached when the stored model is none of the three; the car then gets no grip or no
    // friction.
    return 0;
}

void VehicleController::OnPhysicsStep() {
    GroundableController::OnPhysicsStep();
    Stabilize();

    Vector3 v = rigidbody->Velocity();
    if (orientedBody) v = orientedBody->InverseTransformDirection(v);
    // Example: a local velocity of (3, 0, 4) gives a lateral speed of 3 and an angle of about 37
    // degrees.
    Slide slide{std::abs(v.x), Vector3::Angle(Vector3::Forward(), v)};
    ApplyGrip(v, slide);
    ApplyFriction(v, slide);
    ApplyPush(v);
    // Last, because the push could otherwise carry the car past its limits.
    ApplySpeedLimits(v);
    if (orientedBody) v = orientedBody->TransformDirection(v);
    rigidbody->SetVelocity(v);
}

void VehicleController::Stabilize() {
    if (!offGroundAxisStabilizer) return;
    offGroundAxisStabilizer->axisToAlign = Vector3::Up();
    // The stabilizer runs on the ground too, where it aligns to the slope; in the air it aims for
    // upright.
    offGroundAxisStabilizer->targetAxis = IsGrounded() ? GroundNormal() : Vector3::Up();
    offGroundAxisStabilizer->ApplyUpdate();
}

float VehicleController::Grip(Slide slide) const {
    return FromModel(gripModel, grip, orientationAngleToGrip, lateralVelocityToGrip, slide);
}

float VehicleController::Friction(Slide slide) const {
    return FromModel(frictionModel, friction, orientationAngleToFriction, lateralVelocityToFriction, slide);
}

void VehicleController::ApplyGrip(Vector3& v, Slide slide) const {
    if (!IsGrounded() && gripMultiplierInAir <= 0) return;
    float g = Grip(slide) * gripMultiplier * (IsGrounded() ? 1 : gripMultiplierInAir);
    // The vertical part is set aside so that grip cannot turn a fall into forward speed.
    Vector3 ground = Ground(v);
    MathUtil::TransferVelocity(ground, Vector3::Forward(), g);
    v = WithGround(v, ground);
}

void VehicleController::ApplyFriction(Vector3& v, Slide slide) const {
    if (!IsGrounded() && frictionMultiplierInAir <= 0) return;
    float f = Friction(slide) * frictionMultiplier * (IsGrounded() ? 1 : frictionMultiplierInAir);
    Vector3 ground = Ground(v);
    MathUtil::ApplyDrag(ground, f);
    v = WithGround(v, ground);
}

void VehicleController::ApplyPush(Vector3& v) const {
    if (!isAccelerationActive || (!IsGrounded() && accelerationMultiplierInAir <= 0)) return;
    // An acceleration of 30 at throttle 0.5 pushes at 15; a negative throttle pushes backward.
    float push = acceleration * accelerationMultiplier * (isAlwaysAccelerating ? 1 : throttle) *
                 (IsGrounded() ? 1 : accelerationMultiplierInAir);
    Vector3 forward = v;
    MathUtil::AddForce(forward, Vector3::Forward() * push, engine::ForceMode::Acceleration);
    v.z = forward.z;
}

void VehicleController::ApplySpeedLimits(Vector3& v) {
    // `maxForwardSpeed` must not be negative, since std::clamp needs its low bound at or below its
    // high one.
    v.z = std::clamp(v.z, -maxForwardSpeed, maxForwardSpeed);
    forwardSpeed = v.z;
    // With both limits at 10, a sideways 6 and forward 12 become 6 and 10, then about 5.1 and 8.6,
    // while `forwardSpeed` stays 10.
    v = WithGround(v, Vector3::ClampMagnitude(Ground(v), maxGroundSpeed));
}

REFLECT_ENUM(GripModel, FromConstant, FromOrientationAngle, FromLateralVelocity);
REFLECT_ENUM(FrictionModel, FromConstant, FromOrientationAngle, FromLateralVelocity);
REFLECT(VehicleController, OrientableController) {
    FIELDS(offGroundAxisStabilizer, acceleration, maxForwardSpeed, maxGroundSpeed, isAlwaysAccelerating,
           accelerationMultiplierInAir, accelerationMultiplier, gripModel, grip, orientationAngleToGrip,
           lateralVelocityToGrip, gripMultiplierInAir, gripMultiplier, frictionModel, friction,
           orientationAngleToFriction, lateralVelocityToFriction, frictionMultiplierInAir, frictionMultiplier);
}

} // namespace octolane
