#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics_types.h"

namespace engine {

class Collider;
class Rigidbody;
class WheelCollider;

namespace detail {
struct BodyNative;
struct ColliderNative;
} // namespace detail

/// What the physics components ask of the 3D simulation. It keeps the simulation's own objects, follows the
/// transforms, steps once a physics step and then delivers the trigger and collision callbacks.
class PhysicsWorld {
public:
    /// Makes a collider's record as the collider is created, for its first registration to take.
    static void MakeRoom(Collider& collider);
    /// Lets go of the record made for a collider that was never registered.
    static void DropRoom(Collider& collider);
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    /// The shape, trigger flag or material changed.
    static void Rebuild(Collider& collider);
    static Rigidbody* AttachedBody(const Collider& collider);
    /// Casts a ray against one collider alone, whatever its layer or trigger flag.
    static bool RaycastCollider(const Collider& collider, Vector3 origin, Vector3 direction, float maxDistance,
                                RaycastHit& hit);
    /// Whether a sphere cast with these arguments may hit a body other than `ignored`, as its broad phase alone tells,
    /// for a small part of the cast's cost. False means that the cast would hit no other body.
    static bool SphereCastMayHitBody(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                     const Rigidbody* ignored, int layerMask, QueryTriggers triggers);
    static void AddWheel(WheelCollider& wheel);
    static void RemoveWheel(WheelCollider& wheel);

    static void Add(Rigidbody& body);
    static void Remove(Rigidbody& body);
    /// Mass, gravity, kinematic flag, axis locks or detection mode changed.
    static void Refresh(Rigidbody& body);

    static Vector3 Velocity(const Rigidbody& body);
    static void SetVelocity(Rigidbody& body, Vector3 value);
    static Vector3 AngularVelocity(const Rigidbody& body);
    static void SetAngularVelocity(Rigidbody& body, Vector3 value);
    static Vector3 Position(const Rigidbody& body);
    static Quaternion Rotation(const Rigidbody& body);
    static void SetPose(Rigidbody& body, Vector3 position, Quaternion rotation);
    static void MoveTo(Rigidbody& body, Vector3 position, Quaternion rotation);
    static Vector3 WorldCenterOfMass(const Rigidbody& body);
    static Vector3 InertiaTensor(const Rigidbody& body);
    static Quaternion InertiaTensorRotation(const Rigidbody& body);
    /// Forces and torques in world axes; the velocity change and acceleration modes ignore mass and inertia.
    static void ApplyForce(Rigidbody& body, Vector3 force, ForceMode mode);
    static void ApplyForceAtPosition(Rigidbody& body, Vector3 force, Vector3 position, ForceMode mode);
    static void ApplyTorque(Rigidbody& body, Vector3 torque, ForceMode mode);
    static detail::BodyNative* NativeOf(const Rigidbody& body);
    static detail::ColliderNative* NativeOf(const Collider& collider);

    /// Rigidbodies that the simulation keeps now.
    static int BodyCount();
    /// The simulation's own objects now: bodies, static colliders and triggers, each counted once.
    static int SimulationObjectCount();
    /// Syncs of the simulation with the transforms that had something to look at, since the run began.
    static uint64_t SyncCount();
    /// Bodies that are awake now, kinematic ones included.
    static int AwakeBodyCount();
    /// Pairs of colliders that touched in the last step, triggers included.
    static int TouchingPairCount();

    static bool IsSleeping(const Rigidbody& body);
    static void SetSleeping(Rigidbody& body, bool sleeping);
};

} // namespace engine
