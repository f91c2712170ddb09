#pragma once

#include <vector>

#include "app/singletons/scene_singleton.h"
#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "flow/state/game_state_listener.h"
#include "physics/effects/drownable_in_water.h"
#include "physics/modules/deprecated_vehicle_steering_controller.h"
#include "physics/vehicles/vehicle_controller.h"

namespace octolane {

class VNK_AccelerationController;
class VNK_Gem;
class VNK_NitroBall;

/// Marks the player's car.
class VNK_PlayerCar : public SceneSingleton<VNK_PlayerCar> {
public:
    engine::Ref<engine::Transform> graphic; ///< The car's visible model.
};

/// The rules of the player's car: it drives itself once play starts, picks up what it drives through, brakes in the
/// finish zone and gives up its controls when it drowns.
class VNK_PlayerCarController : public GameStateListener<engine::Component> {
public:
    void OnWake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Collider> collider;
    engine::Ref<VehicleController> vehicleController;
    engine::Ref<VNK_AccelerationController> accelerationController;
    engine::Ref<deprecated_VehicleSteeringController> steeringController;
    engine::Ref<DrownableInWater> drownableInWater;
    engine::Ref<engine::Transform> graphic; ///< Parent of the pickup effects.
    engine::Ref<engine::Template> nitroBallCollectFX;
    engine::Ref<engine::Template> bigNitroBallCollectFX;
    engine::Ref<engine::Template> gemCollectFX;

private:
    /// Copies of one pickup effect, made with the level and played again in turn once they have finished, so that
    /// taking a pickup makes nothing.
    struct EffectCopies {
        const engine::Template* effect = nullptr;
        std::vector<engine::Ref<engine::SceneObject>> copies;
    };

    void GameStateChanged(GameState state) override;
    void DrowingInWater();
    void Collect(VNK_NitroBall& nitroBall);
    void Collect(VNK_Gem& gem);
    void SpawnEffect(const engine::Template& effect, engine::Vector3 position);
    void SetControlsActive(bool active);
    void MakeEffectCopies(const engine::Template* effect);
    /// A copy of the effect under the car's model, inactive until it is played.
    engine::SceneObject& MakeEffectCopy(const engine::Template& effect);

    std::vector<EffectCopies> effects;
};

} // namespace octolane
