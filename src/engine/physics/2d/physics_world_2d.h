/*
 * Static entry points through which 2D colliders and rigidbodies reach the simulation without
 * including Box2D. Adding a component creates its native record and removing it destroys that
 * record; the calls in between find the record through the component. A rigidbody without a record
 * reads its pose from its transform and its velocities as zero, and calls that would change it do
 * nothing.
 */
#pragma once

#include "engine/physics/2d/physics_2d_types.h"

namespace engine {

namespace detail {
struct Body2DNative;
struct Collider2DNative;
} // namespace detail

/// What the 2D physics components ask of the 2D simulation.
class PhysicsWorld2D {
public:
    static void Add(Collider2D& collider);
    static void Remove(Collider2D& collider);
    static void Rebuild(Collider2D& collider);
    static Rigidbody2D* AttachedBody(const Collider2D& collider);

    static void Add(Rigidbody2D& body);
    static void Remove(Rigidbody2D& body);
    static void Refresh(Rigidbody2D& body);

    static Vector2 Velocity(const Rigidbody2D& body);
    static void SetVelocity(Rigidbody2D& body, Vector2 value);
    static float AngularVelocity(const Rigidbody2D& body);
    static void SetAngularVelocity(Rigidbody2D& body, float degreesPerSecond);
    static Vector2 Position(const Rigidbody2D& body);
    static float Rotation(const Rigidbody2D& body);
    static void SetPose(Rigidbody2D& body, Vector2 position, float degrees);
    static void MoveTo(Rigidbody2D& body, Vector2 position);
    static Vector2 WorldCenterOfMass(const Rigidbody2D& body);
    static void ApplyForce(Rigidbody2D& body, Vector2 force, Vector2 point, bool atPoint, ForceMode2D mode);
    static void ApplyTorque(Rigidbody2D& body, float torque, ForceMode2D mode);
    static bool IsAwake(const Rigidbody2D& body);
    static void WakeUp(Rigidbody2D& body);

    // Null while the component is not registered. Remove frees the record, so a pointer kept past
    // that call dangles.
    static detail::Body2DNative* NativeOf(const Rigidbody2D& body);
    static detail::Collider2DNative* NativeOf(const Collider2D& collider);
};

} // namespace engine
