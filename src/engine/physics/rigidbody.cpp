/*
 * Keeps a body's settings in its own fields and leaves everything that moves to PhysicsWorld,
 * which is asked afresh for velocity, pose, mass centre and sleep. Enabling the component
 * registers the body there and disabling it takes the body out. Setters refuse or clamp bad
 * numbers before storing them, and some then call Refresh so that the simulation picks up the
 * change. Velocity and force writes first pass through Movable and Accepts, so a refused call
 * leaves the body as it was.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace engine {

REFLECT_ENUM(ForceMode, Force, Impulse, VelocityChange, Acceleration)
REFLECT_ENUM(CollisionDetectionMode, Discrete, Continuous)
REFLECT_ENUM(AxisLock, None, PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ, Position, Rotation, All)
REFLECT_ENUM(QueryTriggers, Global, Ignore, Report)
REFLECT(Rigidbody, Component) {
    // `native` is left out, since it is a pointer that holds only while the simulation owns the
    // body, not a setting.
    FIELDS(mass, drag, angularDrag, useGravity, isKinematic, interpolate, collisionDetectionMode, axisLocks,
           maxAngularVelocity, solverIterations, solverVelocityIterations, sleepThreshold);
}

namespace {
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// A quaternion of almost no length gives no direction to normalise, so it fails too: (0, 0, 0, 0)
// sums to 0 and is refused, while (0, 0, 0, 2) sums to 4 and passes without being of unit length.
bool Finite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
           q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w > 1e-12f;
}
} // namespace

// The message sets `what` straight before the numbers, so callers pass it with its article, as in
// "a velocity".
bool Rigidbody::Accepts(Vector3 value, const char* what) const {
    if (Finite(value)) return true;
    Log::Error(fmt::format("Rigidbody of {}: {} ({}, {}, {}) is not finite and was refused", Object().Path(), what,
                           value.x, value.y, value.z),
               this);
    return false;
}

bool Rigidbody::Accepts(Quaternion value, const char* what) const {
    if (Finite(value)) return true;
    Log::Error(fmt::format("Rigidbody of {}: {} ({}, {}, {}, {}) is not finite and was refused", Object().Path(), what,
                           value.x, value.y, value.z, value.w),
               this);
    return false;
}

// Callers test this before Accepts, so a write to a kinematic or inactive body is dropped
// silently, even when its value is not finite.
bool Rigidbody::Movable() const { return native && !isKinematic; }

// Replaces the 6 and 1 of the field initialisers with the defaults that Physics holds at this
// moment.
void Rigidbody::OnAuthored() {
    solverIterations = Physics::DefaultSolverIterations();
    solverVelocityIterations = Physics::DefaultSolverVelocityIterations();
}

void Rigidbody::OnEnable() { PhysicsWorld::Add(*this); }
void Rigidbody::OnDisable() { PhysicsWorld::Remove(*this); }

void Rigidbody::SetMass(float value) {
    // Written as !(value > 0) because every comparison with NaN is false: NaN is refused here,
    // where value <= 0 would let it through. Infinity needs the second test.
    if (!(value > 0) || !std::isfinite(value)) {
        Log::Error(fmt::format("Rigidbody of {}: a mass of {} was refused; it must be above 0", Object().Path(), value),
                   this);
        return;
    }
    mass = value;
    PhysicsWorld::Refresh(*this);
}

void Rigidbody::SetDrag(float value) { drag = std::max(value, 0.0f); }
void Rigidbody::SetAngularDrag(float value) { angularDrag = std::max(value, 0.0f); }

void Rigidbody::SetUseGravity(bool value) {
    useGravity = value;
    PhysicsWorld::Refresh(*this);
}

void Rigidbody::SetIsKinematic(bool value) {
    // An unchanged value returns early and spares the simulation a Refresh.
    if (isKinematic == value) return;
    isKinematic = value;
    PhysicsWorld::Refresh(*this);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode value) {
    collisionDetectionMode = value;
    PhysicsWorld::Refresh(*this);
}

void Rigidbody::SetAxisLocks(AxisLock value) {
    axisLocks = value;
    PhysicsWorld::Refresh(*this);
}

Vector3 Rigidbody::Velocity() const { return PhysicsWorld::Velocity(*this); }

void Rigidbody::SetVelocity(Vector3 value) {
    if (!Movable() || !Accepts(value, "a velocity")) return;
    PhysicsWorld::SetVelocity(*this, value);
}

Vector3 Rigidbody::AngularVelocity() const { return PhysicsWorld::AngularVelocity(*this); }

void Rigidbody::SetAngularVelocity(Vector3 value) {
    if (!Movable() || !Accepts(value, "an angular velocity")) return;
    PhysicsWorld::SetAngularVelocity(*this, value);
}

void Rigidbody::SetMaxAngularVelocity(float value) {
    // NaN has to go first: std::max(NaN, 0.0f) finds NaN < 0 false and would return the NaN.
    if (std::isnan(value)) return;
    maxAngularVelocity = std::max(value, 0.0f);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    // Spin adds ω × r, with r taken from the centre of mass and not from the object's origin. For
    // a body spinning at (0, 0, 2) without other motion, a point 3 along x from the centre moves
    // at (0, 6, 0).
    return Velocity() + Vector3::Cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

Vector3 Rigidbody::Position() const { return PhysicsWorld::Position(*this); }

void Rigidbody::SetPosition(Vector3 value) {
    if (!Accepts(value, "a position")) return;
    // SetPose takes a whole pose, so the half that does not change is read back from the
    // simulation.
    PhysicsWorld::SetPose(*this, value, Rotation());
}

Quaternion Rigidbody::Rotation() const { return PhysicsWorld::Rotation(*this); }

void Rigidbody::SetRotation(Quaternion value) {
    if (!Accepts(value, "a rotation")) return;
    PhysicsWorld::SetPose(*this, Position(), value);
}

void Rigidbody::MovePosition(Vector3 position) {
    // Movable is not asked here, because a kinematic body is moved this way as well.
    if (!Accepts(position, "a position to move to")) return;
    PhysicsWorld::MoveTo(*this, position, Rotation());
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!Accepts(rotation, "a rotation to move to")) return;
    PhysicsWorld::MoveTo(*this, Position(), rotation);
}

Vector3 Rigidbody::CenterOfMass() const { return GetTransform().InverseTransformPoint(WorldCenterOfMass()); }
Vector3 Rigidbody::WorldCenterOfMass() const { return PhysicsWorld::WorldCenterOfMass(*this); }
Vector3 Rigidbody::InertiaTensor() const { return PhysicsWorld::InertiaTensor(*this); }
Quaternion Rigidbody::InertiaTensorRotation() const { return PhysicsWorld::InertiaTensorRotation(*this); }

// At least one iteration is kept: 0 or -4 is stored as 1.
void Rigidbody::SetSolverIterations(int value) { solverIterations = std::max(value, 1); }
void Rigidbody::SetSolverVelocityIterations(int value) { solverVelocityIterations = std::max(value, 1); }

void Rigidbody::SetSleepThreshold(float value) {
    if (std::isnan(value)) return;
    // A negative threshold becomes 0, which keeps the body awake.
    sleepThreshold = std::max(value, 0.0f);
    PhysicsWorld::Refresh(*this);
}

bool Rigidbody::IsSleeping() const { return PhysicsWorld::IsSleeping(*this); }
void Rigidbody::Sleep() { PhysicsWorld::SetSleeping(*this, true); }
void Rigidbody::WakeUp() { PhysicsWorld::SetSleeping(*this, false); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!Movable() || !Accepts(force, "a force")) return;
    PhysicsWorld::ApplyForce(*this, force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!Movable() || !Accepts(torque, "a torque")) return;
    PhysicsWorld::ApplyTorque(*this, torque, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    // Both vectors must pass before anything is applied; the tests stop at the first failure, so a
    // call logs at most one error.
    if (!Movable() || !Accepts(force, "a force") || !Accepts(position, "a force's position")) return;
    PhysicsWorld::ApplyForceAtPosition(*this, force, position, mode);
}

} // namespace engine
