/*
 * Keeps the load of each car in slot order and passes requests back along the chain of cars.
 * Waking turns the authored slot children into a list of positions, and that list sets the
 * capacity. An item is entered in the load at once and jumps to its slot afterwards, so free space
 * already counts items still in the air. Rubbish replaces an ore in the same slot, and the ore is
 * thrown off when the rubbish lands.
 */
#include "games/sabrik/train/queueable_car.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "foundation/scene/transform_editing.h"
#include "games/sabrik/run/game.h"
#include "games/sabrik/track/harvestable.h"
#include "games/sabrik/train/queue_car.h"
#include "tracks/ghosts/ghost_recorder_based_on_distance.h"

namespace octolane {

using engine::Ref;
using engine::Vector3;

namespace {

const Vector3 KnockedOffVelocity{0, 5, 10}; ///< Units a second, world axes: up and forward, off the train.

void KnockOff(Ref<SBK_Ore> ore, SBK_Harvestable& rubbish) {
    SBK_Game& game = *SBK_Game::Instance();
    if (ore) game.Throw(game.ThrowableFor(*ore), rubbish, KnockedOffVelocity);
    game.rubbishMinusOnes->SpawnAtPosition(rubbish.graphic->Position(), 1);
    // Destroyed last, because choosing the thrown copy above still needs the ore.
    if (ore) engine::Destroy(ore->Object());
}

} // namespace

void SBK_BaseQueueableCar::OnWake() {
    if (!loadSlots) return;
    loadSlotsPositions.clear();
    // The positions must be read before the children are destroyed below.
    for (int k = 0; k < loadSlots->ChildCount(); ++k)
        loadSlotsPositions.push_back(loadSlots->GetChild(k).LocalPosition());
    // A car never holds more than its slots, so taking ore aboard in play finds room.
    load.reserve(loadSlotsPositions.size());
    TransformExtensions::DestroyAllChilds(*loadSlots);
}

void SBK_BaseQueueableCar::TakeLoadAboard(SBK_Harvestable& harvestable) {
    // The new item's slot is the old size, so a car holding 3 items uses slot 3. Callers must
    // check for free space first, as at() throws on a full car.
    const size_t slot = load.size();
    load.emplace_back(harvestable);
    harvestable.TakeAboard(*loadSlots, loadSlotsPositions.at(slot));
}

SBK_BaseQueueableCar* SBK_BaseQueueableCar::GetFirstQueuedCarHavingSpace() {
    for (SBK_BaseQueueableCar* car = this; car; car = car->nextQueueCar.Get())
        if (car->HaveFreeSpace()) return car;
    return nullptr;
}

SBK_BaseQueueableCar* SBK_BaseQueueableCar::GetLastQueuedCarHavingSpace() {
    SBK_BaseQueueableCar* car = this;
    // Stops before the first full car behind: free slots of 0, 2, 3, 0 and 1 give the third car,
    // and the space in the fifth is ignored.
    while (car->nextQueueCar && car->nextQueueCar->HaveFreeSpace())
        car = car->nextQueueCar.Get();
    return car->HaveFreeSpace() ? car : nullptr;
}

void SBK_BaseQueueableCar::ListHarvested(std::vector<Ref<SBK_Harvestable>>& list) const {
    for (const SBK_BaseQueueableCar* car = this; car; car = car->nextQueueCar.Get())
        for (const Ref<SBK_Harvestable>& item : car->load)
            if (item) list.push_back(item);
}

bool SBK_BaseQueueableCar::TryExchangeWithFirstOreAboard(SBK_Rubbish& rubbish) {
    // Counts down, so a load of gold, gem and rubbish in slots 0 to 2 gives up the gem in slot 1.
    for (size_t k = load.size(); k-- > 0;) {
        auto* ore = dynamic_cast<SBK_Ore*>(load[k].Get());
        if (!ore) continue;
        // Replaced before the jump, so a second rubbish arriving meanwhile can't pick the same
        // ore.
        load[k] = Ref<SBK_Harvestable>(rubbish);
        rubbish.TakeAboard(*loadSlots, loadSlotsPositions.at(k),
                           [ore = Ref<SBK_Ore>(*ore)](SBK_Harvestable& landed) { KnockOff(ore, landed); });
        return true;
    }
    return false;
}

SBK_BaseQueueableCar& SBK_HeadCar::GetLastCarOfQueue(int& indexInQueue) {
    indexInQueue = 0;
    SBK_BaseQueueableCar* car = this;
    for (; car->nextQueueCar; car = car->nextQueueCar.Get())
        ++indexInQueue;
    return *car;
}

bool SBK_HeadCar::TakeRubbishAboard(SBK_Rubbish& rubbish) {
    for (SBK_BaseQueueableCar* car = this; car; car = car->nextQueueCar.Get())
        if (car->TryExchangeWithFirstOreAboard(rubbish)) return true;
    return false;
}

REFLECT(SBK_BaseQueueableCar, engine::Component) { FIELDS(loadSlots, loadSlotsPositions, nextQueueCar, graphic, load); }
REFLECT(SBK_HeadCar, SBK_BaseQueueableCar) { FIELDS(ghostRecorder, firstFollowingPositionOffset); }

} // namespace octolane
