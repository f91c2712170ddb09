#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "games/halvoy/parking_states.h"
#include "physics/vehicles/arcade_drivers.h"
#include "physics/vehicles/arcade_vehicle_controller.h"

namespace octolane {

class HVY_ParkingSlot;
class HVY_PlayerCar;

/// A car's parking: stopped in a free slot for a moment it parks right, stopped anywhere else for longer it parks
/// wrong; either way it then leaves the player's hands and stays where it is.
class HVY_PlayerCarParkingBehaviour : public engine::Component {
public:
    engine::Event<ParkingState> StateChanged;
    engine::Event<float> Parking;  ///< Parking progress 0..1, each frame while parking.
    engine::Event<float> Stopping; ///< Stopping progress 0..1, each frame while stopping.

    ParkingState State() const { return _state; }
    bool IsParkedOrStopped() const {
        return _state == ParkingState::ParkedRight || _state == ParkingState::ParkedWrong;
    }

    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<ArcadeVehicleController> controller;
    engine::Ref<ArcadeVehiclePlayerController> playerController;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::PhysicMaterial> parkedCarPhysicMaterial; ///< Given to the collider once the car is parked.
    engine::Ref<HVY_PlayerCar> playerCar;
    engine::Ref<engine::ParticleSystem> carSmoke;  ///< Exhaust, on while moving.
    float speedThresholdForParking = 2;            ///< Units a second; unused.
    float timeToPark = 0.75f;                      ///< Seconds at rest in a slot.
    float timeToStop = 2;                          ///< Seconds at rest outside the slots.
    float timeInDelay = 0;                         ///< Seconds before the stopping time starts.
    float timeAtParking = 0;                       ///< Seconds.
    float timeAtStopping = 0;                      ///< Seconds.
    bool isControllerByPlayer = true;              ///< The car has not been parked yet.
    engine::Ref<engine::Transform> directionArrow; ///< Hidden when the car parks.
    engine::Ref<HVY_ParkingSlot> parkingSlotEnteredInto;

private:
    REFLECT_FRIEND(HVY_PlayerCarParkingBehaviour);

    void SetState(ParkingState value);
    void ControllerMoving();
    void ControllerStopped();
    /// Adds the frame's time to a timer and tells its progress; true once it is full, when it starts again at 0.
    bool CountDown(float& elapsed, float duration, const engine::Event<float>& progress);
    engine::Routine ParkingSequence();

    ParkingState _state = ParkingState::NotStarted;
};

} // namespace octolane
