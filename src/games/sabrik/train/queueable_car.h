#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace octolane {

class GhostRecorderBasedOnDistance;
class SBK_Harvestable;
class SBK_QueueCar;
class SBK_Rubbish;

/// One car of a mine train: its load slots and the load it carries, and the link to the car behind it.
class SBK_BaseQueueableCar : public engine::Component {
public:
    bool HaveFreeSpace() const { return load.size() < loadSlotsPositions.size(); }
    int Capacity() const { return static_cast<int>(loadSlotsPositions.size()); }
    const std::vector<engine::Ref<SBK_Harvestable>>& Load() const { return load; }

    /// Puts the item into the next free slot and sends it jumping there.
    void TakeLoadAboard(SBK_Harvestable& harvestable);
    /// From this car backwards, the first car with a free slot, or nullptr.
    SBK_BaseQueueableCar* GetFirstQueuedCarHavingSpace();
    /// From this car backwards, the last of the cars with room that follow each other without a gap, or nullptr.
    SBK_BaseQueueableCar* GetLastQueuedCarHavingSpace();
    /// Appends the load of this car and of every car behind it, in train and slot order.
    void ListHarvested(std::vector<engine::Ref<SBK_Harvestable>>& list) const;
    /// Swaps the rubbish for the ore in the highest slot that holds one, and throws that ore off the train once the
    /// rubbish has landed; false when this car carries no ore.
    bool TryExchangeWithFirstOreAboard(SBK_Rubbish& rubbish);

    void OnWake() override;

    engine::Ref<engine::Transform> loadSlots;        ///< Parent of the load; its authored children mark the slots.
    std::vector<engine::Vector3> loadSlotsPositions; ///< Slot positions in loadSlots, in child order.
    engine::Ref<SBK_QueueCar> nextQueueCar;          ///< The car behind; none for the last one.
    engine::Ref<engine::Transform> graphic;

protected:
    std::vector<engine::Ref<SBK_Harvestable>> load; ///< Item k sits in slot k.

private:
    REFLECT_FRIEND(SBK_BaseQueueableCar);
};

/// The car that leads a train and records the way it drives, which the wagons behind it retrace.
class SBK_HeadCar : public SBK_BaseQueueableCar {
public:
    /// The last car of the train, with its place (0 for the head car itself).
    SBK_BaseQueueableCar& GetLastCarOfQueue(int& indexInQueue);
    /// Offers the rubbish to each car from the front until one exchanges an ore for it.
    bool TakeRubbishAboard(SBK_Rubbish& rubbish);

    engine::Ref<GhostRecorderBasedOnDistance> ghostRecorder;
    float firstFollowingPositionOffset = 0; ///< Units of extra trail between the head car and the first wagon.
};

} // namespace octolane
