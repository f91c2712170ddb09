/*
 * Unloads the train once the panel has begun to fade in: the head car supplies the list of
 * harvested items, and each is hidden and replaced by a falling copy over a deposit spot. Gold and
 * gems share one set of spots and raise their own counters as they drop. The combined total is
 * written only at the end, from those two counters.
 */
#include "games/sabrik/run/game_run_reward_sequence.h"

#include <algorithm>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "foundation/collections/list_and_array_extensions.h"
#include "foundation/random/random_sources.h"
#include "foundation/scene/game_object_extensions.h"
#include "foundation/vectors/vector3_util.h"
#include "games/sabrik/run/game.h"
#include "games/sabrik/run/game_run.h"
#include "games/sabrik/track/finish_zone.h"
#include "games/sabrik/track/harvestable.h"
#include "games/sabrik/train/queueable_car.h"

namespace octolane {

using engine::Vector3;

namespace {

constexpr float FallSpeed = 3;   ///< Units a second, down.
constexpr float MinimumSpin = 2; ///< Radians a second.
constexpr float MaximumSpin = 5; ///< Radians a second.

/// Drops a copy of the template over a random spot, higher for later items so that they do not meet in the air.
void DropOnto(const engine::Template& throwable, const std::vector<engine::SceneObject*>& spots, int index) {
    // When no spot is picked nothing drops, but the caller has already hidden the item and still
    // counts it.
    engine::SceneObject* spot = ListAndArrayExtensions::GetRandomElement(spots);
    if (!spot) return;
    // Item 0 appears at 0.5 units and item 4 at 0.5 + 0.25 * 4 = 1.5. The index runs over items of
    // every kind, so gold and gems sharing a spot also get different heights.
    const float height = SBK_GameRunRewardSequence::DropHeight + SBK_GameRunRewardSequence::DropHeightPerItem * index;
    const Vector3 position = spot->GetTransform().Position() + Vector3::Up() * height;
    engine::SceneObject& dropped = throwable.Instantiate(position, engine::Quaternion::Identity());
    engine::Rigidbody& body = *dropped.GetComponentInChildren<engine::Rigidbody>();
    body.SetVelocity(Vector3::Down() * FallSpeed + Vector3Util::GetPointOnHalfSphere(1, Vector3::Down()));
    const float spin = RandomFloat::Range(MinimumSpin, MaximumSpin);
    body.SetAngularVelocity(Vector3Util::GetPointOnSphere(spin));
}

} // namespace

engine::Routine SBK_GameRunRewardSequence::Play() {
    FadeableExtensions::FadeIn(*this);
    co_await engine::Seconds(PanelSeconds);
    // Finish zone, game, run and head car must all exist by now, since they are used without a
    // check.
    const SBK_FinishZone& finish = *SBK_FinishZone::Instance();
    const SBK_Game& game = *SBK_Game::Instance();
    const SBK_GameRun& run = *SBK_GameRun::Instance();
    std::vector<engine::Ref<SBK_Harvestable>> items;
    SBK_PlayerHeadCar::Instance()->headCar->ListHarvested(items);
    // Unloading starts with the item that the head car lists last.
    std::reverse(items.begin(), items.end());
    const std::vector<engine::SceneObject*> gemSpots =
        GameObjectExtensions::GetChilds(finish.gemDepositSpots->Object());
    const std::vector<engine::SceneObject*> rubbishSpots =
        GameObjectExtensions::GetChilds(finish.rubbishDepositSpots->Object());
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        // A null item matches none of the casts below, so it is passed over and costs only its
        // wait.
        SBK_Harvestable* item = items[static_cast<size_t>(i)].Get();
        if (dynamic_cast<SBK_Gold*>(item)) {
            item->graphic->Object().SetActive(false);
            DropOnto(*game.throwableGoldPrefab, gemSpots, i);
            run.goldCounter->IncreaseValue(1);
        } else if (dynamic_cast<SBK_Gem*>(item)) {
            item->graphic->Object().SetActive(false);
            DropOnto(*game.throwableGemPrefab, gemSpots, i);
            run.gemCounter->IncreaseValue(1);
        } else if (dynamic_cast<SBK_Rubbish*>(item)) {
            // Rubbish goes to its own spots and raises no counter, so it leaves the earnings as
            // they are.
            item->graphic->Object().SetActive(false);
            DropOnto(*game.throwableRubbishPrefab, rubbishSpots, i);
        }
        co_await engine::Seconds(SecondsBetweenItems);
    }
    co_await engine::Seconds(SecondsBeforeTotal);
    // Set rather than added, so any earlier value is replaced: 7 gold and 4 gems give 11.
    run.goldPlusGemsCounter->SetValue(run.goldCounter->Value() + run.gemCounter->Value());
}

REFLECT(SBK_GameRunRewardSequence, AnimatedSequence) {}

} // namespace octolane
