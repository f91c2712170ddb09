/*
 * Turns a leader's movement into evenly spaced points in a ghost record. The record is laid out at
 * start; each update then measures from the last recorded point to the leader and adds points
 * until less than one sampling distance remains. Changing the sampling distance or the length lays
 * the record out anew, since both decide how many points it holds.
 */
#include "tracks/ghosts/ghost_recorder_based_on_distance.h"

#include <algorithm>

namespace octolane {

using engine::Vector3;

Vector3 GhostRecorderBasedOnDistance::FollowedPosition() const {
    return ghostedTransform ? ghostedTransform->Position() : Vector3{};
}

void GhostRecorderBasedOnDistance::OnStart() {
    ghostRecord->InitializePositions(CountFor(_recordedLength), FollowedPosition(),
                                     initialPathDirection.Normalized() * _samplingDistance);
}

void GhostRecorderBasedOnDistance::OnUpdate() {
    if (!ghostedTransform || ghostRecord->IsEmpty()) return;
    const Vector3 leader = FollowedPosition();
    Vector3 last = ghostRecord->LastRecordedPosition();
    float distance = Vector3::Distance(last, leader);
    if (distance < _samplingDistance) return;
    const Vector3 step = (leader - last).Normalized() * _samplingDistance;
    // The points lie on the straight line to the leader. With a sampling distance of 1 and the
    // leader 2.5 away, two are recorded and the remaining 0.5 counts towards a later update.
    do {
        last += step;
        ghostRecord->RecordPosition(last);
        CallOnUpdatedEvent();
        distance -= _samplingDistance;
    } while (_samplingDistance <= distance);
}

void GhostRecorderBasedOnDistance::SetSamplingDistance(float value) {
    if (value == _samplingDistance) return;
    // Zero and negative values are raised to the minimum because CountFor divides by this field.
    _samplingDistance = std::max(value, MinimumSamplingDistance);
    Collapse();
}

void GhostRecorderBasedOnDistance::SetRecordedLength(float value) {
    if (value == _recordedLength) return;
    _recordedLength = value;
    Collapse();
}

void GhostRecorderBasedOnDistance::Collapse() {
    ghostRecord->InitializePositions(CountFor(_recordedLength), GetTransform().Position());
}

REFLECT(GhostRecorderBasedOnDistance, UpdateableBehaviour) {
    FIELDS(isActiveInEditor, initialPathDirection, ghostRecord, ghostedTransform, _samplingDistance, _recordedLength);
}

} // namespace octolane
