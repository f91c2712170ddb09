/*
 * Turns a force at a point into a change of angular velocity, and feeds a force along a curve into
 * linear velocity. The torque is scaled by step and inertia here, according to the force mode, so
 * it is handed to the engine as a plain velocity change.
 */
#include "physics/bodies/rigidbody_extensions.h"

#include "app/routines/coroutine_util.h"
#include "engine/core/time.h"

namespace octolane::RigidbodyExtensions {

using engine::ForceMode;
using engine::Vector3;

namespace {

// These two modes are rates and need the step length; the other two already hold a whole change.
bool SpreadOverStep(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Acceleration; }

bool ThroughInertia(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }

/// Divides by the principal moments in the body's frame; the tensor's own rotation is not applied.
void ApplyInertiaTensor(const engine::Rigidbody& rigidbody, Vector3& v) {
    // The moments belong to the body's axes, so the vector is turned into that frame, divided and
    // turned back.
    engine::Quaternion rotation = rigidbody.Rotation();
    Vector3 local = engine::Quaternion::Inverse(rotation) * v;
    Vector3 inertia = rigidbody.InertiaTensor();
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = inertia[axis] != 0 ? local[axis] / inertia[axis] : 0;
    v = rotation * local;
}

void ToDeltaTorque(const engine::Rigidbody& rigidbody, Vector3& torque, ForceMode forceMode) {
    // In Force mode a torque of 10 with a step of 0.02 and a moment of 2 becomes 0.2, then 0.1
    // rad/s.
    if (SpreadOverStep(forceMode)) torque *= static_cast<float>(engine::Time::FixedDelta());
    if (ThroughInertia(forceMode)) ApplyInertiaTensor(rigidbody, torque);
}

} // namespace

Vector3 ForceToTorque(const engine::Rigidbody& rigidbody, Vector3 force, Vector3 position, ForceMode forceMode) {
    // A force whose line passes through the centre of mass gives no torque.
    Vector3 torque = Vector3::Cross(position - rigidbody.WorldCenterOfMass(), force);
    ToDeltaTorque(rigidbody, torque, forceMode);
    return torque;
}

void AddTorqueFromForceAtPosition(engine::Rigidbody& rigidbody, Vector3 force, Vector3 position, ForceMode mode) {
    rigidbody.AddTorque(ForceToTorque(rigidbody, force, position, mode), ForceMode::VelocityChange);
}

engine::Routine AddForceCoroutine(engine::Ref<engine::Rigidbody> rigidbody, Vector3 weightedForceVector,
                                  engine::Curve forceOverTime, float forceOverTimeTimeFactor,
                                  float impulseForceOnEnter) {
    // Normalized, so the kick's speed is `impulseForceOnEnter` whatever the length of the force.
    if (impulseForceOnEnter > 0)
        rigidbody->SetVelocity(rigidbody->Velocity() + weightedForceVector.Normalized() * impulseForceOnEnter);
    co_await CoroutineUtil::CurveCoroutine(
        std::move(forceOverTime),
        [rigidbody, weightedForceVector](float value) {
            // The body may be gone before the curve ends, hence the check. The value is not scaled
            // by the step: 0.1 a step over 50 steps adds 5.
            if (rigidbody) rigidbody->SetVelocity(rigidbody->Velocity() + weightedForceVector * value);
        },
        UpdateFrequency::FixedUpdate, forceOverTimeTimeFactor);
}

} // namespace octolane::RigidbodyExtensions
