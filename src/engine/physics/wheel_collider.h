#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// The spring of a wheel's suspension.
struct WheelSpring {
    float spring = 35000.0f;     ///< Newtons a unit of compression.
    float damper = 4500.0f;      ///< Newtons a unit a second of compression speed.
    float targetPosition = 0.5f; ///< Rest point along the travel, 0 fully out to 1 fully in.
};

/// How a tyre's grip grows with slip: up to an extremum, then down to an asymptote.
struct TyreGrip {
    float peakSlip = 0.4f;
    float peakGrip = 1.0f;
    float slideSlip = 0.8f;
    float slideGrip = 0.5f;
    float stiffness = 1.0f;

    /// The grip, as a share of the load, at the given slip.
    float Evaluate(float slip) const;
};

/// Where a grounded wheel touches, and what it does there.
struct WheelGroundHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forward;
    Vector3 sideways;
    float force = 0.0f;        ///< Newtons the suspension pushes with.
    float forwardSlip = 0.0f;  ///< Units a second the tyre slides along its way.
    float sidewaysSlip = 0.0f; ///< Units a second it slides across it.
    Ref<Collider> collider;
};

/// A ray wheel of a vehicle body: a ray down the object's up axis finds the ground, a spring holds the body
/// above it, and the tyre's friction drives, brakes and steers it.
class WheelCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }
    float SuspensionDistance() const { return suspensionDistance; }
    void SetSuspensionDistance(float value) { suspensionDistance = value; }
    void SetMotorTorque(float value) { motorTorque = value; }
    void SetBrakeTorque(float value) { brakeTorque = value; }
    float Rpm() const { return rpm; }
    bool IsGrounded() const { return grounded; }

    /// Sub-steps of the wheel's own integration a physics step, below and above the speed threshold (units a second).
    void SetSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);

    /// False when the wheel is in the air; the hit is then left empty.
    bool GetGroundHit(WheelGroundHit& hit) const;
    /// Where the wheel is drawn: at the end of its travel, turned by steering and spin.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;

    ColliderShape Shape() const override { return {}; }
    void OnEnable() override;
    void OnDisable() override;

    /// Casts, springs and grips for one physics step; the simulation calls it before it steps.
    void Simulate(float dt);

private:
    REFLECT_FRIEND(WheelCollider);

    Vector3 Origin() const;
    Vector3 Down() const;
    int SubstepsAt(float speed) const;

    Vector3 center;
    float mass = 20.0f; ///< Kilograms of the wheel itself.
    float radius = 0.5f;
    float suspensionDistance = 0.3f; ///< Units of travel.
    WheelSpring suspensionSpring;
    TyreGrip forwardGrip;
    TyreGrip sidewaysGrip{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float motorTorque = 0.0f; ///< Newton metres.
    float brakeTorque = 0.0f; ///< Newton metres.
    float steerAngle = 0.0f;  ///< Degrees about the object's up axis.
    float substepSpeedThreshold = 5.0f;
    int substepsBelow = 5;
    int substepsAbove = 5;

    bool grounded = false;
    WheelGroundHit groundHit;
    float travel = 0.0f; ///< Units from the top of the suspension to the wheel's centre.
    float compressionSpeed = 0.0f;
    float angularSpeed = 0.0f; ///< Radians a second about the axle.
    float rpm = 0.0f;
    float spin = 0.0f; ///< Degrees turned about the axle.
};

} // namespace engine
