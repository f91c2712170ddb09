/*
 * Turns trigger contacts and game events into changes to the nitro car. The controls work from
 * waking, but automatic acceleration stays off until the game reports StartPlaying. From then on
 * contacts do the work: balls fill the fuel tank, gems raise the run's gem count, and the finish
 * zone is passed on to the acceleration controller. Drowning ends the drive by switching off
 * acceleration and controls and freezing the body.
 */
#include "games/vornak/player_car.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "flow/hud/plus_ones.h"
#include "flow/state/game_state_machine.h"
#include "games/vornak/acceleration_controller.h"
#include "games/vornak/fuel_tubes_rack.h"
#include "games/vornak/game_run.h"
#include "games/vornak/pickups.h"

namespace octolane {
namespace {

constexpr float SmallLabelValue = 1; ///< A ball of this value shows "+1".
constexpr float BigLabelValue = 5;   ///< A ball of this value shows "+5".
constexpr int LabelNumber = 1;

/// Takes a pickup out of the level at the end of the frame, loose from its parent so that nothing else reaches it.
void TakeAway(engine::SceneObject& pickup) {
    pickup.GetTransform().SetParent(nullptr);
    engine::Destroy(pickup);
}

} // namespace

void VNK_PlayerCarController::OnWake() {
    vehicleController->isAlwaysAccelerating = false;
    SetControlsActive(true);
    GameStateMachine::OnStateChanged().Add(this, &VNK_PlayerCarController::GameStateChanged);
    drownableInWater->DrowingInWater.Add(this, &VNK_PlayerCarController::DrowingInWater);
}

void VNK_PlayerCarController::OnDestroy() {
    GameStateMachine::OnStateChanged().Remove(this, &VNK_PlayerCarController::GameStateChanged);
    // The drownable component can be destroyed before this one, so it is checked first; the game
    // state event is static and needs no such check.
    if (drownableInWater) drownableInWater->DrowingInWater.Remove(this, &VNK_PlayerCarController::DrowingInWater);
}

void VNK_PlayerCarController::GameStateChanged(GameState state) {
    if (state != GameState::StartPlaying) return;
    vehicleController->isAlwaysAccelerating = true;
    // Already on after OnWake; the call matters when DrowingInWater has switched the controls off
    // in between.
    SetControlsActive(true);
}

void VNK_PlayerCarController::SetControlsActive(bool active) {
    accelerationController->SetIsActive(active);
    steeringController->SetIsActive(active);
}

void VNK_PlayerCarController::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& entered = other.Object();
    // The first matching component decides, so an object is handled as a ball, a gem or the finish
    // zone, never as two of them.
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
    // TakeAway marks the ball, but the object lives on until the frame ends. A second contact in
    // that time sees the mark here and adds no fuel.
    if (nitroBall.Object().IsDestroying()) return;
    accelerationController->fuelTank->IncreaseValue(nitroBall.value);
    // Read before the pickup is detached and destroyed, so that the effect and the label appear
    // where the ball was.
    engine::Vector3 at = nitroBall.mesh->Position();
    TakeAway(nitroBall.Object());
    SpawnEffect(nitroBall.isBigBall ? *bigNitroBallCollectFX : *nitroBallCollectFX, at);
    // Exact comparison works because 1 and 5 have exact float values. A ball of value 2 still adds
    // 2 to the tank and plays its effect, but shows no label.
    if (nitroBall.value == SmallLabelValue) {
        if (PlusOnes* labels = PlusOnes::Instance()) labels->GetPool().SpawnAtPosition(at, LabelNumber);
    } else if (nitroBall.value == BigLabelValue) {
        if (PlusFives* labels = PlusFives::Instance()) labels->GetPool().SpawnAtPosition(at, LabelNumber);
    }
}

void VNK_PlayerCarController::Collect(VNK_Gem& gem) {
    if (gem.Object().IsDestroying()) return;
    // The count belongs to VNK_GameRun, which clears it for the next level; its instance must
    // exist in any scene with gems.
    VNK_GameRun::Instance()->collectedGems->IncreaseValue(gem.value);
    engine::Vector3 at = gem.mesh->Position();
    TakeAway(gem.Object());
    SpawnEffect(*gemCollectFX, at);
}

void VNK_PlayerCarController::SpawnEffect(const engine::Template& effect, engine::Vector3 position) {
    effect.Instantiate(position, engine::Quaternion::Identity(), graphic.Get());
}

void VNK_PlayerCarController::DrowingInWater() {
    vehicleController->isAlwaysAccelerating = false;
    SetControlsActive(false);
    // The collision mode changes while the body is still dynamic. Once kinematic, it is no longer
    // moved by gravity or forces.
    rigidbody->SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
    rigidbody->SetIsKinematic(true);
}

REFLECT(VNK_PlayerCar, engine::Component) { FIELDS(graphic); }
REFLECT(VNK_PlayerCarController, engine::Component) {
    FIELDS(rigidbody, collider, vehicleController, accelerationController, steeringController, drownableInWater,
           graphic, nitroBallCollectFX, bigNitroBallCollectFX, gemCollectFX);
}

} // namespace octolane
