#pragma once

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "tracks/ghosts/ghost_recorder_based_on_distance.h"

namespace octolane {

/// Places its object at a share of a leader's trail, so that it retraces the leader's way at a constant distance
/// behind it instead of cutting corners.
class FollowGhostRecord : public UpdateableBehaviour {
public:
    engine::Vector3 TargetPositionOnGhostPathWithoutOffset() const;
    engine::Vector3 TargetPositionOnGhostPath() const { return TargetPositionOnGhostPathWithoutOffset() + offset; }

    /// Moves the object to its place on the trail; without a recorder or a trail it stays.
    virtual void UpdateGhostPosition();

    void OnUpdate() override { UpdateGhostPosition(); }

    bool isActiveInEditor = false;
    engine::Ref<GhostRecorderBasedOnDistance> ghostRecorder;
    float normalizedPositionOnRecord = 1; ///< 1 stands on the leader, 0 on the oldest point.
    engine::Vector3 offset;               ///< World offset added to the place found.
    bool isDisplayingDebug = false;       ///< Posts the leader, the share, the lead and the gap to the debug console.

private:
    void PostDebug(engine::Vector3 live, float lead, engine::Vector3 result) const;
};

} // namespace octolane
