#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "tracks/building/track_block.h"

namespace octolane {

/// A block before the finish that brings out as many bonus wagons as the train needs to carry all the ore that the
/// level offers.
class SBK_PreEndingBonusesTrackBlock : public TrackBlock {
public:
    /// The fixed capacities of the rule, whatever slots the cars really have.
    static constexpr int HeadCarCapacity = 12;
    static constexpr int WagonCapacity = 16;

    /// How many bonus wagons cover the ores before and after the block, given the wagons met before it.
    static int BonusWagonsNeeded(int oresBefore, int wagonsBefore, int oresAfter);

    void PostBuild() override { ActivateWagonsForNeededLoadCapacity(); }
    void ActivateWagonsForNeededLoadCapacity();

    std::vector<engine::Ref<engine::Transform>> wagons; ///< Brought out in this order.
};

} // namespace octolane
