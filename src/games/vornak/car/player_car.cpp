/*
 * Runs the player's car through the game states and its contacts with the level. Play starting
 * switches on self-driving, and drowning switches it off again along with the controls. Each
 * trigger the car enters is sorted by its marker component: nitro balls feed the fuel tank, gems
 * feed the run's counter, and the finish zone is handed to the acceleration controller. Pickup
 * effects come from groups of copies made on waking, which SpawnEffect reuses once they are
 * inactive.
 */
#include "games/vornak/car/player_car.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "flow/hud/plus_ones.h"
#include "flow/state/game_state_machine.h"
#include "games/vornak/car/acceleration_controller.h"
#include "games/vornak/car/fuel_tubes_rack.h"
#include "games/vornak/level/pickups.h"
#include "games/vornak/run/game_run.h"

namespace octolane {
namespace {

constexpr float SmallLabelValue = 1; ///< A ball of this value shows "+1".
constexpr float BigLabelValue = 5;   ///< A ball of this value shows "+5".
constexpr int LabelNumber = 1;
constexpr int CopiesOfEachEffect = 3; ///< More than play shows at once; a busier moment makes another.

/// Takes a pickup out of the level at the end of the frame, loose from its parent so that nothing else reaches it.
void TakeAway(engine::SceneObject& pickup) {
    pickup.GetTransform().SetParent(nullptr);
    engine::Destroy(pickup);
}

} // namespace

void VNK_PlayerCarController::OnWake() {
    GameStateListener::OnWake();
    // The car does not drive itself until StartPlaying, although its controls are already active.
    vehicleController->isAlwaysAccelerating = false;
    SetControlsActive(true);
    drownableInWater->DrowingInWater.Add(this, &VNK_PlayerCarController::DrowingInWater);
    for (const engine::Ref<engine::Template>& effect : {nitroBallCollectFX, bigNitroBallCollectFX, gemCollectFX})
        MakeEffectCopies(effect.Get());
}

void VNK_PlayerCarController::MakeEffectCopies(const engine::Template* effect) {
    if (!effect) return;
    EffectCopies& made = effects.emplace_back();
    made.effect = effect;
    for (int k = 0; k < CopiesOfEachEffect; ++k)
        made.copies.emplace_back(MakeEffectCopy(*effect));
}

engine::SceneObject& VNK_PlayerCarController::MakeEffectCopy(const engine::Template& effect) {
    engine::SceneObject& copy = effect.Instantiate(graphic.Get());
    // A finished copy waits, inactive, to be played again.
    if (auto* system = copy.GetComponent<engine::ParticleSystem>())
        system->Main().stopAction = engine::ParticleStopAction::Disable;
    copy.SetActive(false);
    return copy;
}

void VNK_PlayerCarController::OnDestroy() {
    GameStateListener::OnDestroy();
    if (drownableInWater) drownableInWater->DrowingInWater.Remove(this, &VNK_PlayerCarController::DrowingInWater);
}

void VNK_PlayerCarController::GameStateChanged(GameState state) {
    if (state != GameState::StartPlaying) return;
    vehicleController->isAlwaysAccelerating = true;
    SetControlsActive(true);
}

void VNK_PlayerCarController::SetControlsActive(bool active) {
    accelerationController->SetIsActive(active);
    steeringController->SetIsActive(active);
}

void VNK_PlayerCarController::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& entered = other.Object();
    // The marker on the entered object leads to the pickup, which may be a different object; it is
    // the pickup that is counted and taken away.
    if (auto* ball = entered.GetComponent<VNK_NitroBallTrigger>()) {
        Collect(*ball->nitroBall);
        return;
    }
    if (auto* gem = entered.GetComponent<VNK_GemTrigger>()) {
        Collect(*gem->gem);
        return;
    }
    if (entered.GetComponent<VNK_FinishZoneTrigger>()) accelerationController->EnterFinishZone();
}

// A pickup with two trigger volumes can be met twice in one step; it counts once.
void VNK_PlayerCarController::Collect(VNK_NitroBall& nitroBall) {
    if (nitroBall.Object().IsDestroying()) return;
    accelerationController->fuelTank->IncreaseValue(nitroBall.value);
    // Read before TakeAway detaches the ball, because the effect and the label are placed
    // afterwards.
    engine::Vector3 at = nitroBall.mesh->Position();
    TakeAway(nitroBall.Object());
    SpawnEffect(nitroBall.isBigBall ? *bigNitroBallCollectFX : *nitroBallCollectFX, at);
    // The label goes by the exact value, the effect by isBigBall: a ball worth 2 adds its fuel and
    // plays an effect but shows no label.
    if (nitroBall.value == SmallLabelValue) {
        if (PlusOnes* labels = PlusOnes::Instance()) labels->GetPool().SpawnAtPosition(at, LabelNumber);
    } else if (nitroBall.value == BigLabelValue) {
        if (PlusFives* labels = PlusFives::Instance()) labels->GetPool().SpawnAtPosition(at, LabelNumber);
    }
}

void VNK_PlayerCarController::Collect(VNK_Gem& gem) {
    if (gem.Object().IsDestroying()) return;
    // The count belongs to the run, not to the car; VNK_GameRun sets it back to 0 on Initializing.
    VNK_GameRun::Instance()->collectedGems->IncreaseValue(gem.value);
    engine::Vector3 at = gem.mesh->Position();
    TakeAway(gem.Object());
    SpawnEffect(*gemCollectFX, at);
}

void VNK_PlayerCarController::SpawnEffect(const engine::Template& effect, engine::Vector3 position) {
    // Groups are matched by the template's address, so the effect has to be one that OnWake made
    // copies of; for another one nothing is played.
    auto kept =
        std::find_if(effects.begin(), effects.end(), [&](const EffectCopies& e) { return e.effect == &effect; });
    if (kept == effects.end()) return;
    // An inactive copy is free for use; particle copies become inactive through their stop action.
    // If all three of a group are still playing, a fourth is made and kept, so the group grows to
    // the busiest moment.
    auto idle = std::find_if(kept->copies.begin(), kept->copies.end(),
                             [](const engine::Ref<engine::SceneObject>& copy) { return copy && !copy->ActiveSelf(); });
    engine::SceneObject& copy =
        idle != kept->copies.end() ? **idle : *kept->copies.emplace_back(MakeEffectCopy(effect));
    // Placed before it is activated, so that it starts at the pickup. The position and rotation
    // replace whatever the copy took from the moving car since it was last played.
    copy.GetTransform().SetPositionAndRotation(position, engine::Quaternion::Identity());
    copy.SetActive(true);
}

void VNK_PlayerCarController::DrowingInWater() {
    vehicleController->isAlwaysAccelerating = false;
    SetControlsActive(false);
    rigidbody->SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
    // A kinematic body is no longer moved by forces or collisions, so the drowned car stops
    // reacting to physics.
    rigidbody->SetIsKinematic(true);
}

REFLECT(VNK_PlayerCar, engine::Component) { FIELDS(graphic); }
REFLECT(VNK_PlayerCarController, engine::Component) {
    FIELDS(rigidbody, collider, vehicleController, accelerationController, steeringController, drownableInWater,
           graphic, nitroBallCollectFX, bigNitroBallCollectFX, gemCollectFX);
}

} // namespace octolane
