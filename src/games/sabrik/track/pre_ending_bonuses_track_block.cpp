/*
 * Works out whether the ore on the track outgrows the train, and switches the block's wagons on or
 * off to match. It walks the sibling blocks in order, adding up ores and wagons before this block
 * and ores after it, then turns the shortfall into a number of wagons.
 */
#include "games/sabrik/track/pre_ending_bonuses_track_block.h"

#include "engine/scene/scene_object.h"
#include "games/sabrik/track/harvestable.h"
#include "games/sabrik/train/queue_car.h"

namespace octolane {

namespace {

struct Found {
    int ores = 0;
    int wagons = 0;
};

/// Counts below the object, leaving out every descendant that is switched off, with all that it holds.
void CountBelow(const engine::SceneObject& object, Found& found) {
    for (const auto& child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        for (const auto& component : child->Components()) {
            // Gold and gems count too, being derived from SBK_Ore.
            if (dynamic_cast<const SBK_Ore*>(component.get())) ++found.ores;
            if (dynamic_cast<const SBK_QueueCar*>(component.get())) ++found.wagons;
        }
        CountBelow(*child, found);
    }
}

} // namespace

int SBK_PreEndingBonusesTrackBlock::BonusWagonsNeeded(int oresBefore, int wagonsBefore, int oresAfter) {
    const int deficit = oresBefore + oresAfter - (HeadCarCapacity + WagonCapacity * wagonsBefore);
    if (deficit < 1) return 0;
    // Rounds up: 40 ores before, one wagon and 10 ores after leave 50 - 28 = 22 without a slot,
    // and (22 + 15) / 16 gives 2 wagons.
    return (deficit + WagonCapacity - 1) / WagonCapacity;
}

void SBK_PreEndingBonusesTrackBlock::ActivateWagonsForNeededLoadCapacity() {
    const engine::Transform* track = GetTransform().Parent();
    if (!track) return;
    Found before, after;
    bool past = false;
    for (const auto& sibling : track->Object().Children()) {
        if (sibling.get() == &Object()) {
            // The block itself is skipped, so its own bonus wagons don't lower the need.
            past = true;
            continue;
        }
        CountBelow(*sibling, past ? after : before);
    }
    const int needed = BonusWagonsNeeded(before.ores, before.wagons, after.ores);
    for (size_t k = 0; k < wagons.size(); ++k)
        if (wagons[k]) wagons[k]->Object().SetActive(static_cast<int>(k) < needed);
}

REFLECT(SBK_PreEndingBonusesTrackBlock, TrackBlock) { FIELDS(wagons); }

} // namespace octolane
