#pragma once

#include "engine/scene/component.h"
#include "tracks/building/track_block.h"
#include "tracks/building/track_building_state_machine.h"

namespace octolane {

/// A road made of the blocks that are its direct children: when the level builds, each block is moved so that it
/// starts where the one before it ends, in child order.
class Track : public engine::Component {
public:
    /// Builds each block and chains the built ones end to start.
    void BuildTrack();
    /// Chains the blocks again without building them.
    void ReorderTrack();

    void OnWake() override;
    void OnDestroy() override;

    bool buildAtRuntime = true; ///< Builds when the level builds.
    bool staticBatch = false;   ///< Combines the built hierarchy for drawing.

private:
    void BuildingStateChanged(TrackBuildingState state);
    /// Moves the block so that its start lies on the cursor, and returns where it ends.
    static engine::Vector3 Place(ITrackBlock& block, engine::Vector3 cursor);
    static bool HasMarkers(const ITrackBlock& block) { return block.Start() && block.End(); }
};

} // namespace octolane
