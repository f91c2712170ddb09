/*
 * Models a vehicle wheel as one ray instead of a rolling shape. OnEnable registers the wheel with
 * PhysicsWorld, and each Simulate call then casts down from Origin, turns the hit distance into
 * spring travel and load, and derives the tyre forces from that load. The travel, spin and ground
 * hit it leaves behind are what GetWorldPose and GetGroundHit report until the next step. Travel
 * also carries over between steps, since the damper works on its change.
 */
#include "engine/physics/wheel_collider.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {

REFLECT_STRUCT(WheelSpring) { FIELDS(spring, damper, targetPosition); }
REFLECT_STRUCT(TyreGrip) { FIELDS(peakSlip, peakGrip, slideSlip, slideGrip, stiffness); }
REFLECT(WheelCollider, Collider) {
    FIELDS(center, mass, radius, suspensionDistance, suspensionSpring, forwardGrip, sidewaysGrip, motorTorque,
           brakeTorque, steerAngle);
}

namespace {
constexpr int MaximumRayHits = 8;
constexpr float SlipSpeedFloor = 1.0f; ///< Units a second below which slip is measured against this speed.
constexpr float GripResponse = 0.5f;   ///< Share of the sliding that the tyre takes out in one step.
constexpr float RadiansToRpm = 60.0f / (2.0f * 3.14159265f);
} // namespace

// Only the size of the slip counts, not its direction. With the default curve, slip 0.2 is halfway
// up to the peak and gives 0.5; slip 0.6 is halfway between peak and slide and gives 0.75; from
// 0.8 on it stays at 0.5. A peakSlip of zero skips the division and gives peakGrip at zero slip.
float TyreGrip::Evaluate(float slip) const {
    float s = std::fabs(slip);
    float value;
    if (s <= peakSlip)
        value = peakSlip > 0 ? peakGrip * s / peakSlip : peakGrip;
    else if (s <= slideSlip)
        value = Mathf::Lerp(peakGrip, slideGrip, (s - peakSlip) / std::max(slideSlip - peakSlip, 1e-6f));
    else
        value = slideGrip;
    return value * stiffness;
}

void WheelCollider::OnEnable() {
    // Starts fully extended, so that the first step measures its compression speed from there and
    // not from a travel left by an earlier use.
    travel = suspensionDistance;
    Collider::OnEnable();
    PhysicsWorld::AddWheel(*this);
}
void WheelCollider::OnDisable() {
    PhysicsWorld::RemoveWheel(*this);
    Collider::OnDisable();
}

void WheelCollider::SetSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold) {
    substepSpeedThreshold = speedThreshold;
    // At least one sub-step, because Simulate divides the step by this count.
    substepsBelow = std::max(stepsBelowThreshold, 1);
    substepsAbove = std::max(stepsAboveThreshold, 1);
}

int WheelCollider::SubstepsAt(float speed) const {
    return std::fabs(speed) < substepSpeedThreshold ? substepsBelow : substepsAbove;
}

Vector3 WheelCollider::Origin() const { return GetTransform().TransformPoint(center); }
Vector3 WheelCollider::Down() const { return -GetTransform().Up(); }

bool WheelCollider::GetGroundHit(WheelGroundHit& hit) const {
    hit = grounded ? groundHit : WheelGroundHit{};
    return grounded;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    position = Origin() + Down() * travel;
    // Applied right to left: the wheel first spins about its own axle, then steers, then follows
    // the object. In another order the steering would tilt with the spin.
    rotation = GetTransform().Rotation() * Quaternion::AngleAxis(steerAngle, Vector3::Up()) *
               Quaternion::AngleAxis(spin, Vector3::Right());
}

void WheelCollider::Simulate(float dt) {
    Rigidbody* body = AttachedRigidbody();
    // Cleared before any exit, so a wheel without a body or with no time to pass reports itself as
    // airborne.
    grounded = false;
    if (!body || dt <= 0) return;
    Vector3 origin = Origin();
    Vector3 down = Down();
    // The wheel's bottom at full extension: by default 0.3 + 0.5 = 0.8 units below the origin.
    float reach = suspensionDistance + radius;
    std::array<RaycastHit, MaximumRayHits> hits;
    int count =
        Physics::RaycastNonAlloc(origin, down, hits, reach, Physics::DefaultRaycastLayers, QueryTriggers::Ignore);
    const RaycastHit* nearest = nullptr;
    for (int i = 0; i < count; ++i) {
        const RaycastHit& h = hits[static_cast<size_t>(i)];
        // The ray starts within the vehicle, whose own colliders must not count as ground.
        if (h.rigidbody == body) continue;
        if (!nearest || h.distance < nearest->distance) nearest = &h;
    }
    float previousTravel = travel;
    if (!nearest) {
        travel = suspensionDistance;
        compressionSpeed = 0;
        // Half m r² is the inertia of a solid disc: 20 kg at radius 0.5 gives 2.5, so a torque of
        // 100 over 0.02 s adds 0.8 radians a second. The floor guards against a wheel of no mass
        // or radius.
        angularSpeed += motorTorque / std::max(0.5f * mass * radius * radius, 1e-3f) * dt;
        // In the air the spin fades by the share dt of itself, 2% in a step of 0.02 s.
        angularSpeed *= 1.0f - Mathf::Clamp01(dt);
        rpm = angularSpeed * RadiansToRpm;
        spin = std::fmod(spin + angularSpeed * 57.29578f * dt, 360.0f);
        return;
    }
    grounded = true;
    // A hit at 0.7 with radius 0.5 leaves 0.2 of travel, thus 0.1 of compression by default. A hit
    // nearer than the radius counts as fully compressed.
    travel = std::clamp(nearest->distance - radius, 0.0f, suspensionDistance);
    compressionSpeed = (previousTravel - travel) / dt;
    float compression = suspensionDistance - travel;
    float rest = suspensionDistance * (1.0f - suspensionSpring.targetPosition);
    // At the default target of 0.5 the rest terms cancel, so 0.1 of compression at no speed gives
    // 3500 N. While the spring extends quickly the damper term can outweigh it; the floor at zero
    // keeps the wheel from pulling the body to the ground.
    float load = std::max(0.0f, suspensionSpring.spring * (compression + rest - suspensionDistance * 0.5f) +
                                    suspensionSpring.damper * compressionSpeed);
    Vector3 up = -down;
    body->AddForceAtPosition(up * load, origin, ForceMode::Force);

    Vector3 normal = nearest->normal;
    Vector3 heading = GetTransform().Rotation() * Quaternion::AngleAxis(steerAngle, Vector3::Up()) * Vector3::Forward();
    // Both tyre directions are laid in the surface, so that friction on a slope neither lifts the
    // body nor presses it down.
    Vector3 forward = Vector3::ProjectOnPlane(heading, normal).Normalized();
    Vector3 sideways = Vector3::Cross(normal, forward).Normalized();
    Vector3 velocity = body->GetPointVelocity(nearest->point);
    float forwardSpeed = Vector3::Dot(velocity, forward);
    float sidewaysSpeed = Vector3::Dot(velocity, sideways);
    float speedScale = std::max(std::fabs(forwardSpeed), SlipSpeedFloor);
    // The mass this wheel carries: what it would take to stop its share of the body within the step.
    float carried = load / std::max(Physics::Gravity().Magnitude(), 1e-3f);
    float sidewaysLimit = sidewaysGrip.Evaluate(sidewaysSpeed / speedScale) * load;
    // Asks for the force that would halve the sideways speed within the step, then caps it at what
    // the grip allows. Stopping the slide outright would invite overshoot, as several wheels push
    // the same body.
    float sidewaysForce = std::clamp(-sidewaysSpeed * carried * GripResponse / dt, -sidewaysLimit, sidewaysLimit);
    float drive = motorTorque / std::max(radius, 1e-3f);
    // The brake never asks for more than would halve the forward speed in the step, so it fades
    // out towards standstill and cannot throw the car into reverse.
    float brake =
        std::min(brakeTorque / std::max(radius, 1e-3f), std::fabs(forwardSpeed) * carried * GripResponse / dt);
    // Forward slip is taken from the force asked for against the load. By default, 500 N on a load
    // of 2500 N is slip 0.2, whose limit of 1250 N lets it all through; 2500 N is slip 1, past the
    // peak, and is cut to 1250 N.
    float forwardLimit = forwardGrip.Evaluate((drive - brake) / std::max(load, 1.0f)) * load;
    float forwardForce = std::clamp(drive - brake * Mathf::Sign(forwardSpeed), -forwardLimit, forwardLimit);
    // The tyre's forces act at the axle's height, which keeps them from rocking the body on its springs.
    body->AddForceAtPosition(forward * forwardForce + sideways * sidewaysForce, origin + down * travel,
                             ForceMode::Force);

    // The wheel's own spin: driven by the motor, held back by the ground's reaction, and tied to the rolling speed
    // by the tyre; sub-steps keep a light wheel under a strong torque stable.
    float r = std::max(radius, 1e-3f);
    float inertia = std::max(0.5f * mass * r * r, 1e-3f);
    int substeps = SubstepsAt(forwardSpeed);
    float h = dt / static_cast<float>(substeps);
    float rolling = forwardSpeed / r;
    for (int i = 0; i < substeps; ++i) {
        angularSpeed += (motorTorque - forwardForce * r) / inertia * h;
        // Here h / dt is one over the sub-steps. With five, each closes a fifth of the gap to the
        // rolling speed, leaving about a third of it after the step; with one, the wheel takes the
        // rolling speed exactly.
        angularSpeed += (rolling - angularSpeed) * Mathf::Clamp01(h / dt);
    }
    rpm = angularSpeed * RadiansToRpm;
    spin = std::fmod(spin + angularSpeed * 57.29578f * dt, 360.0f);

    groundHit.point = nearest->point;
    groundHit.normal = normal;
    groundHit.forward = forward;
    groundHit.sideways = sideways;
    groundHit.force = load;
    // Measured after the sub-steps: positive when the tyre's surface runs faster than the ground
    // passes, as in wheelspin.
    groundHit.forwardSlip = angularSpeed * r - forwardSpeed;
    groundHit.sidewaysSlip = sidewaysSpeed;
    groundHit.collider = nearest->collider;
}

} // namespace engine
