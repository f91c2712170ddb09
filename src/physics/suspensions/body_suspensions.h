#pragma once

#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/component.h"
#include "foundation/random/value_ranges.h"

namespace octolane {

/// A spring and damper on a ray under a point of a body, with an optional wheel drawn at the end of its travel.
class WheelSuspension : public engine::Component {
public:
    void OnStart() override;
    void OnValidate() override { PlaceWheel(); }
    void OnPhysicsStep() override;

    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Transform> wheelTransform;
    int groundLayer = engine::Physics::AllLayers;
    float suspensionLength = 1;        ///< World units of travel.
    FloatRange upAccelerations{0, 10}; ///< Units a second squared, from no to full compression.
    float maxAcceleration = 0;         ///< Cap on its size; 0 for none.
    float damperAccelStrength = 5;     ///< 0 or less for no damper.
    float wheelRadius = 0.5f;          ///< World units.
    float lastLength = 0;              ///< World units, of the previous step.

private:
    void PlaceWheel();
};

/// One of the floaters that hold a body on the water plane y = 0, sharing its gravity and its buoyancy.
class FloaterSuspension : public engine::Component {
public:
    void OnPhysicsStep() override;

    engine::Ref<engine::Rigidbody> rb;
    float depthBeforeSubmerged = 1; ///< World units under the surface for full buoyancy.
    float displacementAmount = 3;   ///< Buoyancy at full depth, in gravities.
    int floaterAmount = 1;          ///< Floaters on the same body.
    float waterDrag = 0.99f;        ///< A second, at full depth.
    float waterAngularDrag = 0.5f;  ///< A second, at full depth.
};

/// Pushes the two wheels of an axle against each other, so that a car on the engine's wheels rolls less.
class AntiRollBar : public engine::Component {
public:
    void OnPhysicsStep() override;

    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::WheelCollider> wheelL;
    engine::Ref<engine::WheelCollider> wheelR;
    float antiRollAcceleration = 5000; ///< Newtons for a whole travel of difference.

private:
    /// Share of the suspension still extended: 0 fully compressed, 1 in the air.
    static float Travel(const engine::WheelCollider& wheel, bool& isGrounded);
};

/// The acceleration of a spring along its travel, from the range's min uncompressed to its max fully compressed.
float SpringAcceleration(const FloatRange& accelerations, float compression, float maxAcceleration);

} // namespace octolane
