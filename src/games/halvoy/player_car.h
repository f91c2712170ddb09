#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "physics/effects/drownable_in_water.h"
#include "physics/effects/force_field.h"
#include "physics/vehicles/arcade_drivers.h"
#include "physics/vehicles/arcade_vehicle_controller.h"

namespace octolane {

/// One car of the garage: what the camera follows and the driver that the player holds.
class HVY_PlayerCar : public engine::Component {
public:
    engine::Ref<engine::Transform> cameraTarget;
    engine::Ref<ArcadeVehiclePlayerController> controller;
};

/// Joins a car to the water and the force fields: both act right after each of the car's physics steps. A drowned
/// car is removed, and the car that the player was driving is replaced.
class HVY_ArcadeVehiclePlayerController : public engine::Component {
public:
    void OnWake() override;
    void OnDestroy() override;

    engine::Ref<ArcadeVehicleController> controller;
    engine::Ref<ArcadeVehiclePlayerController> playerController;
    engine::Ref<engine::SceneObject> playerCar;    ///< The car's root object.
    engine::Ref<engine::Transform> directionArrow; ///< Shown while the player drives.
    engine::Ref<DrownableInWater> drownableInWater;
    engine::Ref<ForceFieldEffector> forceFieldEffector;

private:
    REFLECT_FRIEND(HVY_ArcadeVehiclePlayerController);

    void PostFixedUpdate();
    void DrowingInWater();
    void DrownInWater();

    bool wasDrivenWhenDrowning = false; ///< Only the car in the player's hands brings the next one out.
};

} // namespace octolane
