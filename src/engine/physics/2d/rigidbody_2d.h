#pragma once

#include "engine/physics/2d/physics_2d_types.h"
#include "engine/scene/component.h"

namespace engine {

namespace detail {
struct Body2DNative;
}

/// Moves its object in the x-y plane by the 2D simulation; the 2D colliders on its object and below make its shape.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D BodyType() const { return bodyType; }
    void SetBodyType(RigidbodyType2D value);
    bool IsKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool value) { SetBodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    float Mass() const { return mass; }
    void SetMass(float value);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value);
    float Drag() const { return drag; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    bool LockRotation() const { return lockRotation; }

    Vector2 Velocity() const;
    void SetVelocity(Vector2 value);
    /// Degrees a second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float value);
    Vector2 Position() const;
    void SetPosition(Vector2 value);
    /// Degrees about z.
    float Rotation() const;
    void SetRotation(float degrees);
    void MovePosition(Vector2 position);
    Vector2 WorldCenterOfMass() const;

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    bool IsAwake() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECT_FRIEND(Rigidbody2D);
    friend class PhysicsWorld2D;

    bool Accepts(Vector2 value, const char* what) const;
    bool Accepts(float value, const char* what) const;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1.0f;         ///< Kilograms.
    float gravityScale = 1.0f; ///< Share of the 2D gravity that acts on it.
    float drag = 0.0f;         ///< 1/s.
    float angularDrag = 0.05f; ///< 1/s.
    bool lockRotation = false;

    detail::Body2DNative* native = nullptr; ///< Owned by the 2D simulation while the body is active.
};

} // namespace engine
