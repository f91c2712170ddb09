/*
 * Sorts what the head car touches by the marker component on the touched object and hands it on:
 * wagons and the finish start a routine, zones run their action, and items go to the two harvest
 * methods. Those look for a place through the head car, which walks the train. An item that finds
 * none is replaced by a thrown copy and destroyed.
 */
#include "games/sabrik/train/head_car_collision_handler.h"

#include "engine/scene/world.h"
#include "flow/state/game_state_machine.h"
#include "foundation/random/random_sources.h"
#include "games/sabrik/run/game.h"
#include "games/sabrik/track/actions.h"
#include "games/sabrik/track/finish_zone.h"
#include "games/sabrik/track/harvestable.h"
#include "games/sabrik/train/queue_car.h"
#include "games/sabrik/train/vehicle_acceleration_icm.h"

namespace octolane {

namespace {

constexpr float ThrowSideSpeed = 8; ///< Units a second, at most, to either side.
constexpr float ThrowUpSpeed = 10;  ///< Units a second.

bool IsBeingPlayed() {
    const GameStateMachine* game = GameStateMachine::Instance();
    return game && game->State() == GameState::Playing;
}

} // namespace

void SBK_PlayerHeadCarCollisionHandler::OnTriggerEnter(engine::Collider& other) {
    // While a level loads its blocks lie on top of each other at the track's start, until the track is built; what
    // the waiting train overlaps then is not on its way.
    if (!IsBeingPlayed()) return;
    engine::SceneObject& touched = other.Object();
    // The first marker found decides, so one touch has one effect even if an object carries
    // several.
    if (auto* wagon = touched.GetComponent<SBK_QueueCarTrigger>()) {
        wagon->queueCar->StartRoutine(wagon->queueCar->QueueToCoroutine(playerHeadCar));
    } else if (auto* ore = touched.GetComponent<SBK_OreTrigger>()) {
        HarvestOre(*ore->ore);
    } else if (auto* rubbish = touched.GetComponent<SBK_RubbishTrigger>()) {
        HarvestRubbish(*rubbish->rubbish);
    } else if (touched.GetComponent<SBK_FinishZoneTrigger>()) {
        accelerationController->StartRoutine(accelerationController->EnterFinishZoneSequence());
    } else if (auto* zone = touched.GetComponent<SBK_ActionTriggerZone>(); zone && zone->actionnable) {
        zone->actionnable->DoAction();
    }
}

void SBK_PlayerHeadCarCollisionHandler::HarvestOre(SBK_Ore& ore) {
    SBK_Game& game = *SBK_Game::Instance();
    if (SBK_BaseQueueableCar* car = playerHeadCar->GetFirstQueuedCarHavingSpace()) {
        car->TakeLoadAboard(ore);
        // Only gold has its own label; gems and plain ore share the other.
        PlusOnesPool& labels = dynamic_cast<SBK_Gold*>(&ore) ? *game.goldPlusOnes : *game.gemPlusOnes;
        labels.SpawnAtPosition(ore.graphic->Position(), 1);
        return;
    }
    // The copy is made first, while the ore it is made from still exists.
    InstantiateThrowable(game.ThrowableFor(ore), ore);
    engine::Destroy(ore.Object());
}

void SBK_PlayerHeadCarCollisionHandler::HarvestRubbish(SBK_Rubbish& rubbish) {
    // An exchange comes before a free slot: with one ore aboard and many slots empty, the rubbish
    // still costs that ore. Only a train without ore gives it a slot of its own.
    if (playerHeadCar->TakeRubbishAboard(rubbish)) return;
    if (SBK_BaseQueueableCar* car = playerHeadCar->GetFirstQueuedCarHavingSpace()) {
        car->TakeLoadAboard(rubbish);
        return;
    }
    InstantiateThrowable(SBK_Game::Instance()->ThrowableFor(rubbish), rubbish);
    engine::Destroy(rubbish.Object());
}

void SBK_PlayerHeadCarCollisionHandler::InstantiateThrowable(const engine::Template& throwablePrefab,
                                                             const SBK_Harvestable& harvestable) {
    const float side = RandomFloat::Range(-ThrowSideSpeed, ThrowSideSpeed);
    // No speed along z: the copy leaves upward at 10 and sideways at -8 to 8.
    SBK_Game::Instance()->Throw(throwablePrefab, harvestable, {side, ThrowUpSpeed, 0});
}

REFLECT(SBK_PlayerHeadCarCollisionHandler, engine::Component) { FIELDS(playerHeadCar, accelerationController); }

} // namespace octolane
