/*
 * Finds a place on a leader's recorded trail and moves the object there. The trail gains points
 * only at intervals, so the share asked for is shifted by how far the leader has moved past the
 * newest point. UpdateGhostPosition makes sure that a recorder and a filled record exist before it
 * asks for the place.
 */
#include "tracks/ghosts/follow_ghost_record.h"

#include "diagnostics/console/debug_console.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace octolane {

using engine::Vector3;

Vector3 FollowGhostRecord::TargetPositionOnGhostPathWithoutOffset() const {
    if (!ghostRecorder) return {};
    const Vector3 live = ghostRecorder->FollowedPosition();
    if (normalizedPositionOnRecord == 1) return live;
    const GhostRecord& record = *ghostRecorder->ghostRecord;
    if (record.IsEmpty()) return live;
    const int steps = record.PositionCount() - 1;
    // A single point has no length to take a share of, and the lead below divides by the steps.
    if (steps < 1) return record.GetPosition(0);
    const float sampling = ghostRecorder->SamplingDistance();
    const Vector3 newest = record.LastRecordedPosition();
    // The leader's lead beyond the newest point keeps the distance behind it constant between two recordings.
    const float lead = Vector3::Distance(newest, live) / sampling / float(steps);
    // With 10 steps of 0.5 units and the leader 0.25 past the newest point, the lead is 0.05, so a
    // share of 0.5 reads the trail at 0.55.
    const float share = normalizedPositionOnRecord + lead;
    Vector3 result;
    if (share <= 1) {
        result = record.GetPosition(share);
    } else {
        // Closer behind the leader than its lead: on the unrecorded stretch, toward the leader.
        const float behindLeader = (1 - normalizedPositionOnRecord) * float(steps) * sampling;
        result = live + (newest - live).Normalized() * behindLeader;
    }
    if (isDisplayingDebug) PostDebug(live, lead, result);
    return result;
}

void FollowGhostRecord::PostDebug(Vector3 live, float lead, Vector3 result) const {
    const std::string& group = Object().Name();
    DebugConsole::LogVar(group, "f.p", live);
    DebugConsole::LogVar(group, "r", normalizedPositionOnRecord);
    DebugConsole::LogVar(group, "a", lead);
    DebugConsole::LogVar(group, "dst to target", live - result);
}

void FollowGhostRecord::UpdateGhostPosition() {
    // Without this check a missing recorder would send the object to the bare offset.
    if (!ghostRecorder || !ghostRecorder->ghostRecord || ghostRecorder->ghostRecord->IsEmpty()) return;
    GetTransform().SetPosition(TargetPositionOnGhostPath());
}

REFLECT(FollowGhostRecord, UpdateableBehaviour) {
    FIELDS(isActiveInEditor, ghostRecorder, normalizedPositionOnRecord, offset, isDisplayingDebug);
}

} // namespace octolane
