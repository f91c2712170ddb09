#pragma once

#include "app/singletons/scene_singleton.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "physics/vehicles/arcade_drivers.h"
#include "physics/vehicles/arcade_vehicle_controller.h"

namespace octolane {

class MRW_ParkingSpot;

/// The taxi that the player drives: what the camera follows, its body and its visible part.
class MRW_PlayerCar : public SceneSingleton<MRW_PlayerCar> {
public:
    engine::Ref<engine::Transform> cameraTarget;
    engine::Ref<ArcadeVehicleController> controller;             ///< Its body is stopped at the end of the fare.
    engine::Ref<ArcadeVehiclePlayerController> playerController; ///< Let go at the end of the fare.
    engine::Ref<engine::Transform> graphic;                      ///< Its position counts as the taxi's position.

    /// Brings the car to rest and takes it out of the player's hands.
    void StopForGood();
};

/// The taxi's side of the pickup and drop-off zone: the zone's wait runs while the car stays inside it.
class MRW_PlayerParkingBehaviour : public engine::Component {
public:
    engine::Ref<MRW_PlayerCar> playerCar;
    engine::Ref<MRW_ParkingSpot> parkingSlotEnteredInto;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace octolane
