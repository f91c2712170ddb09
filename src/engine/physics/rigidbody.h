#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"

namespace engine {

namespace detail {
struct BodyNative;
}

/// Moves its object by the simulation: mass, velocity, forces and collisions. The colliders on its object and
/// below it make up its shape.
class Rigidbody : public Component {
public:
    float Mass() const { return mass; }
    void SetMass(float value);
    /// Share of the velocity lost a second: v × (1 − clamp01(drag × dt)) each step.
    float Drag() const { return drag; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    /// A kinematic body is moved by its transform or MovePosition only; forces and velocity writes do nothing.
    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value);
    CollisionDetectionMode GetCollisionDetectionMode() const { return collisionDetectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode value);
    AxisLock AxisLocks() const { return axisLocks; }
    void SetAxisLocks(AxisLock value);

    Vector3 Velocity() const;
    void SetVelocity(Vector3 value);
    /// Radians a second.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 value);
    /// Radians a second; spin beyond it is cut at each step.
    float MaxAngularVelocity() const { return maxAngularVelocity; }
    void SetMaxAngularVelocity(float value);
    /// The velocity of the body at a world point, spin included.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    /// The body's own pose, which the transform takes after each step. Writing it moves the body alone.
    Vector3 Position() const;
    void SetPosition(Vector3 value);
    Quaternion Rotation() const;
    void SetRotation(Quaternion value);
    /// Moves the body to the pose during the next step, pushing what is in the way.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    /// Centre of mass in the object's space, and in the world.
    Vector3 CenterOfMass() const;
    Vector3 WorldCenterOfMass() const;
    /// Principal moments of inertia, about the axes of InertiaTensorRotation in the object's space.
    Vector3 InertiaTensor() const;
    Quaternion InertiaTensorRotation() const;

    int SolverIterations() const { return solverIterations; }
    void SetSolverIterations(int value);
    int SolverVelocityIterations() const { return solverVelocityIterations; }
    void SetSolverVelocityIterations(int value);

    /// Kinetic energy a unit of mass below which the body falls asleep, once it has stayed below it for 0.4 s; 0
    /// keeps it awake.
    float SleepThreshold() const { return sleepThreshold; }
    void SetSleepThreshold(float value);
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

    void OnAuthored() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECT_FRIEND(Rigidbody);
    friend class PhysicsWorld;

    /// Refuses a value that is not finite, naming the body; true when the value may be used.
    bool Accepts(Vector3 value, const char* what) const;
    bool Accepts(Quaternion value, const char* what) const;
    bool Movable() const;

    float mass = 1.0f;         ///< Kilograms, above 0.
    float drag = 0.0f;         ///< 1/s.
    float angularDrag = 0.05f; ///< 1/s.
    bool useGravity = true;
    bool isKinematic = false;
    bool interpolate = false; ///< Whether the transform is shown between steps; the simulation itself does not change.
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    AxisLock axisLocks = AxisLock::None;
    float maxAngularVelocity = 7.0f; ///< rad/s.
    int solverIterations = 6;
    int solverVelocityIterations = 1;
    float sleepThreshold = 0.005f; ///< Joules a kilogram.

    detail::BodyNative* native = nullptr; ///< Owned by the simulation while the body is active.
};

} // namespace engine
