/*
 * Keeps a point at a rest height with a spring and damper on a downward ray. Apply is the whole
 * step, run by the component's update or called directly. It measures the height, then either
 * pushes the rigidbody or integrates the component's own velocity, and stores the height so that
 * the next step can damp the change.
 */
#include "physics/suspensions/hover_suspension.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "physics/bodies/rigidbody_extensions.h"
#include "physics/suspensions/body_suspensions.h"

namespace octolane {

using engine::ForceMode;
using engine::Vector3;

void HoverSuspension::OnAuthored() { updateMode = UpdateMode::FixedUpdate; }

void HoverSuspension::OnStart() { lastHeightFromGround = lengthAtRest; }

Vector3 HoverSuspension::ProjectedPosition() const { return GetTransform().Position() + velocity * UpdateDeltaTime(); }

void HoverSuspension::Apply() {
    engine::Transform& transform = GetTransform();
    Vector3 origin = transform.Position();
    Vector3 up = transform.Up();
    float dt = UpdateDeltaTime();
    engine::RaycastHit hit;
    // With rest length 1 and the default range, a hit at 0.6 is a compression of 0.4 and an
    // acceleration of 4, under the cap of 5.
    if (engine::Physics::Raycast(origin, -up, hit, lengthAtRest, groundLayer, engine::QueryTriggers::Ignore)) {
        float height = std::clamp(hit.distance, 0.0f, lengthAtRest);
        Vector3 spring = up * SpringAcceleration(upAccelerations, 1 - height / lengthAtRest, maxAcceleration);
        // Positive while the gap grows, so the dampers take it negated to oppose the motion.
        Vector3 travel = up * (height - lastHeightFromGround);
        if (isRigidbodySuspension()) {
            PushBody(origin, spring, -travel * dampingStrength, -travel * torqueDamperAccelStrength);
        } else {
            // The own velocity has to be integrated by hand, while a body receives plain
            // accelerations.
            velocity += spring * dt;
            velocity += -travel * dampingStrength * dt;
        }
        lastHeightFromGround = height;
    } else {
        // Also what makes IsGrounded false, since it compares this height with the rest length.
        lastHeightFromGround = lengthAtRest;
    }
    // Gravity and drag act here with or without ground, and do nothing in Rigidbody mode. In
    // Manual mode the velocity changes but the transform stays, leaving the move to whoever reads
    // it.
    if (!isRigidbodySuspension()) {
        velocity += Vector3(0, gravity, 0) * dt;
        velocity *= std::clamp(1 - drag * dt, 0.0f, 1.0f);
        if (suspensionMode == SuspensionMode::Transform) transform.SetPosition(transform.Position() + velocity * dt);
    }
    // The origin was read before any move, so this is where the step began.
    previousPosition = origin;
}

void HoverSuspension::PushBody(Vector3 origin, Vector3 spring, Vector3 damper, Vector3 torqueDamper) {
    engine::Rigidbody& body = *rigidbody;
    // A strength of 0 switches off the torque damper as well, whatever its own strength.
    bool damped = dampingStrength > 0;
    if (rigidbodySuspension == RigidbodySuspensionMode::AddForceAtPosition) {
        body.AddForceAtPosition(spring, origin, ForceMode::Acceleration);
        if (damped) body.AddForceAtPosition(damper, origin, ForceMode::Acceleration);
        return;
    }
    // Splitting the push into force and torque lets the damper resist tilting with a different
    // strength than it resists bouncing.
    body.AddForce(spring, ForceMode::Acceleration);
    RigidbodyExtensions::AddTorqueFromForceAtPosition(body, spring, origin, ForceMode::Acceleration);
    if (!damped) return;
    body.AddForce(damper, ForceMode::Acceleration);
    RigidbodyExtensions::AddTorqueFromForceAtPosition(body, torqueDamper, origin, ForceMode::Acceleration);
}

REFLECT_ENUM(SuspensionMode, Rigidbody, Transform, Manual);
REFLECT_ENUM(RigidbodySuspensionMode, AddForceAtPosition, AddForceAddTorque);
REFLECT(HoverSuspension, UpdateableBehaviour) {
    FIELDS(suspensionMode, rigidbody, rigidbodySuspension, gravity, drag, velocity, lengthAtRest, groundLayer,
           upAccelerations, maxAcceleration, dampingStrength, torqueDamperAccelStrength, lastHeightFromGround,
           previousPosition);
}

} // namespace octolane
