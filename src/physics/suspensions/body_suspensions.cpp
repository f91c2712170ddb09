/*
 * Three ways to hold up or steady a rigidbody with forces, recomputed every physics step, plus the
 * spring law they share with the hover suspension. The wheel turns a ray's length into spring and
 * damper pushes and remembers that length for the next step. The floater and the anti-roll bar
 * keep no state between steps: one works from its depth under y = 0, the other from the difference
 * between two wheels.
 */
#include "physics/suspensions/body_suspensions.h"

#include <algorithm>
#include <cmath>

#include "diagnostics/console/debug_console.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace octolane {

using engine::ForceMode;
using engine::Vector3;

float SpringAcceleration(const FloatRange& accelerations, float compression, float maxAcceleration) {
    // A range of 0 to 10 at compression 0.8 gives 8, which a cap of 5 cuts to 5. Compression past
    // either end is clamped, and the cap keeps the sign.
    float a = accelerations.min + (accelerations.max - accelerations.min) * std::clamp(compression, 0.0f, 1.0f);
    if (maxAcceleration != 0 && std::abs(a) > maxAcceleration) a = std::copysign(maxAcceleration, a);
    return a;
}

void WheelSuspension::OnStart() {
    // Starting from 0 instead would look like a sudden extension to the damper, which would pull
    // the body down on the first contact.
    lastLength = suspensionLength;
    PlaceWheel();
}

void WheelSuspension::OnPhysicsStep() {
    engine::Transform& transform = GetTransform();
    Vector3 origin = transform.Position();
    Vector3 up = transform.Up();
    engine::RaycastHit hit;
    // The extra radius lets the ray reach the bottom of a fully extended wheel. With the defaults,
    // a hit at 1.2 means a length of 0.7, a compression of 0.3 and a push of 3.
    if (engine::Physics::Raycast(origin, -up, hit, suspensionLength + wheelRadius, groundLayer,
                                 engine::QueryTriggers::Ignore)) {
        float length = hit.distance - wheelRadius;
        float a = SpringAcceleration(upAccelerations, 1 - length / suspensionLength, maxAcceleration);
        rigidbody->AddForceAtPosition(up * a, origin, ForceMode::Acceleration);
        // Works on the length change per step, not per second: shrinking from 0.75 to 0.7 at
        // strength 5 pushes up by 0.25.
        if (damperAccelStrength > 0)
            rigidbody->AddForceAtPosition(-(up * (length - lastLength)) * damperAccelStrength, origin,
                                          ForceMode::Acceleration);
        lastLength = length;
    } else {
        // In the air the wheel hangs at full travel, and landing is damped from there.
        lastLength = suspensionLength;
    }
    PlaceWheel();
}

void WheelSuspension::PlaceWheel() {
    if (!wheelTransform) return;
    const engine::Transform& transform = GetTransform();
    wheelTransform->SetPosition(transform.Position() - transform.Up() * lastLength);
}

void FloaterSuspension::OnPhysicsStep() {
    Vector3 point = GetTransform().Position();
    Vector3 gravity = engine::Physics::Gravity();
    // Applied above the water too. With four floaters each adds a quarter, so the body's own
    // gravity has to be off or it counts twice.
    if (floaterAmount > 0)
        rb->AddForceAtPosition(gravity / static_cast<float>(floaterAmount), point, ForceMode::Acceleration);
    if (point.y >= 0) return;
    // Half a unit deep with the defaults gives 0.5 * 3 = 1.5 gravities upward. This is not divided
    // by floaterAmount: each floater adds its own.
    float displacement = std::clamp(-point.y / depthBeforeSubmerged, 0.0f, 1.0f) * displacementAmount;
    rb->AddForceAtPosition({0, displacement * std::abs(gravity.y), 0}, point, ForceMode::Acceleration);
    float step = static_cast<float>(engine::Time::FixedDelta());
    // A velocity change is applied whole, so the step is multiplied in here.
    rb->AddForce(-rb->Velocity() * (displacement * waterDrag * step), ForceMode::VelocityChange);
    rb->AddTorque(-rb->AngularVelocity() * (displacement * waterAngularDrag * step), ForceMode::VelocityChange);
}

float AntiRollBar::Travel(const engine::WheelCollider& wheel, bool& isGrounded) {
    engine::WheelGroundHit hit;
    isGrounded = wheel.GetGroundHit(hit);
    if (!isGrounded) return 1;
    // Down is negative in the wheel's space: a contact at -0.5 with radius 0.35 and suspension
    // distance 0.3 gives 0.5.
    float y = wheel.GetTransform().InverseTransformPoint(hit.point).y;
    return (-y - wheel.Radius()) / wheel.SuspensionDistance();
}

void AntiRollBar::OnPhysicsStep() {
    bool leftGrounded = false;
    bool rightGrounded = false;
    float travelL = Travel(*wheelL, leftGrounded);
    float travelR = Travel(*wheelR, rightGrounded);
    // Travels of 0.2 left and 0.6 right give -2000 at the default strength: the compressed left
    // side is pushed up and the right side down. A wheel in the air counts as 1 here but receives
    // no force itself.
    float force = (travelL - travelR) * antiRollAcceleration;
    if (leftGrounded)
        rigidbody->AddForceAtPosition(wheelL->GetTransform().Up() * -force, wheelL->GetTransform().Position(),
                                      ForceMode::Force);
    if (rightGrounded)
        rigidbody->AddForceAtPosition(wheelR->GetTransform().Up() * force, wheelR->GetTransform().Position(),
                                      ForceMode::Force);
    DebugConsole::LogVar(Object().Name(), "Anti roll force", force);
}

REFLECT(WheelSuspension, engine::Component) {
    FIELDS(rigidbody, wheelTransform, groundLayer, suspensionLength, upAccelerations, maxAcceleration,
           damperAccelStrength, wheelRadius, lastLength);
}
REFLECT(FloaterSuspension, engine::Component) {
    FIELDS(rb, depthBeforeSubmerged, displacementAmount, floaterAmount, waterDrag, waterAngularDrag);
}
REFLECT(AntiRollBar, engine::Component) { FIELDS(rigidbody, wheelL, wheelR, antiRollAcceleration); }

} // namespace octolane
