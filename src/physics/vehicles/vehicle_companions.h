#pragma once

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "foundation/maths/motion_laws.h"
#include "physics/vehicles/groundable_controller.h"

namespace octolane {

/// A gravity of a car's own, one strength on the ground and another in the air.
class VehicleAddGravity : public engine::Component {
public:
    void OnPhysicsStep() override;

    engine::Ref<GroundableController> vehicleController;
    float gravityWhenGrounded = 0;   ///< Units a second squared, downward.
    float gravityWhenUngrounded = 0; ///< Units a second squared, downward.
};

/// Plays an effect when a car lands from a fall.
class VehiclePlayFxOnLanding : public engine::Component {
public:
    void OnWake() override;
    void OnDestroy() override;

    engine::Ref<GroundableController> controller;
    engine::Ref<engine::ParticleSystem> fx;

private:
    void OnLandOnGround();
};

/// Tilts a car's visual pivot to the slope of the ground, and in the air, if asked, back toward a rest attitude.
class VehicleOrientatePitch : public engine::Component {
public:
    void OnPhysicsStep() override;
    void OnFrame() override;

    engine::Ref<OrientableController> vehicleController;
    engine::Ref<engine::Transform> orientedBody; ///< The car's frame; the controller's when unset.
    engine::Ref<engine::Transform> pitchPivot;
    engine::Ref<UpdateableBehaviour> pitchPivotSmooth; ///< Run by this component each frame, in Manual mode.
    bool offGroundStabilize = false;
    engine::Vector3 targetLocalAxis{0, -0.25f, 1}; ///< The pivot's forward at rest in the air, local.
    MotionUsingDistance angularMotion{0, 25, 180, 0, EaseType::QuintIn}; ///< Degrees.
    engine::Vector3 _cachedGroundNormal;
};

/// Sets how many sub-steps the engine's wheel collider on the same object runs each physics step.
class ConfigureVehicleSubsteps : public engine::Component {
public:
    void OnEnable() override;

    float speedThreshold = 5; ///< Units a second.
    int stepsBelowThreshold = 5;
    int stepsAboveThreshold = 10;
};

} // namespace octolane
