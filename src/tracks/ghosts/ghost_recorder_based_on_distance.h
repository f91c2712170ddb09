#pragma once

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "tracks/ghosts/ghost_record.h"

namespace octolane {

/// Writes the trail of a leader into a ghost record, one point each time the leader has gone a sampling distance
/// further, so that followers can retrace its way exactly.
class GhostRecorderBasedOnDistance : public UpdateableBehaviour {
public:
    static constexpr float MinimumSamplingDistance = 0.01f;

    float SamplingDistance() const { return _samplingDistance; }
    /// Discards the trail and restarts it collapsed at the recorder.
    void SetSamplingDistance(float value);
    float RecordedLength() const { return _recordedLength; }
    /// Discards the trail and restarts it collapsed at the recorder.
    void SetRecordedLength(float value);

    int PositionCount() const { return ghostRecord->PositionCount(); }
    engine::Vector3 LastRecordedPosition() const { return ghostRecord->LastRecordedPosition(); }
    void RecordPosition(engine::Vector3 position) { ghostRecord->RecordPosition(position); }
    engine::Vector3 GetPosition(float relativePositionOnPath) const {
        return ghostRecord->GetPosition(relativePositionOnPath);
    }

    /// The leader's world position, or zero without one.
    virtual engine::Vector3 FollowedPosition() const;

    void OnStart() override;
    void OnUpdate() override;

    bool isActiveInEditor = false;
    engine::Vector3 initialPathDirection = engine::Vector3::Back(); ///< Where the first trail lies from the leader.
    engine::Ref<GhostRecord> ghostRecord;
    engine::Ref<engine::Transform> ghostedTransform; ///< The leader.

private:
    REFLECT_FRIEND(GhostRecorderBasedOnDistance);

    int CountFor(float length) const { return static_cast<int>(length / _samplingDistance); }
    void Collapse();

    float _samplingDistance = 1; ///< Units between recorded points.
    float _recordedLength = 1;   ///< Units of trail kept.
};

} // namespace octolane
