#pragma once

#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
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

/// Sets how many sub-steps the engine's wheel collider on the same object runs each physics step.
class ConfigureVehicleSubsteps : public engine::Component {
public:
    void OnEnable() override;

    float speedThreshold = 5; ///< Units a second.
    int stepsBelowThreshold = 5;
    int stepsAboveThreshold = 10;
};

} // namespace octolane
