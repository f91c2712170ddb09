/*
 * Declares the component that ties a car's body, push and input to the state of play.
 * GameStateChanged and OnWake both go through SetActivated, which tolerates any of the four
 * references being unset.
 */
#pragma once

#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "flow/state/game_state_listener.h"
#include "input/controllers/input_controller.h"
#include "physics/modules/vehicle_acceleration_icm.h"
#include "physics/vehicles/vehicle_controller.h"

namespace octolane {

/// Keeps a car frozen, kinematic and without push until play starts, and again once play finishes.
class VehicleActivateOnStartPlaying : public GameStateListener<engine::Component> {
public:
    void OnAuthored() override;
    void OnWake() override;

    engine::Ref<engine::Rigidbody> vehicleRigidbody;
    engine::Ref<VehicleController> vehicleController;
    engine::Ref<VehicleAccelerationICM> accelerationController;
    engine::Ref<InputController> inputController;
    // OnWake overwrites this and the collision mode below with the body's settings, so authored
    // values last only when there is no body.
    bool vehicleRigidbodyIsKinematic = false;
    engine::CollisionDetectionMode vehicleRigidbodyCollisionDetectionMode = engine::CollisionDetectionMode::Discrete;

protected:
    void GameStateChanged(GameState state) override;

private:
    void SetActivated(bool on);
    void Freeze(engine::Rigidbody& body);
};

} // namespace octolane
