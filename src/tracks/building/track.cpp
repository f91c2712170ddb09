/*
 * Lays the track's child blocks end to end, in child order, starting from the track's own
 * position. A cursor carries the end of the last placed block to the start of the next.
 * `BuildTrack` also builds the blocks and can be set off by the building state, while
 * `ReorderTrack` only moves them.
 */
#include "tracks/building/track.h"

#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace octolane {

namespace {

std::string SkippedWithoutMarkers(const ITrackBlock& block) {
    return fmt::format("Block {} has no valid Start & End, it has been skipped", block.GetTransform().Object().Name());
}

ITrackBlock* BlockOfChild(const engine::Transform& track, int index) {
    return track.GetChild(index).Object().GetComponent<ITrackBlock>();
}

} // namespace

void Track::OnWake() {
    if (buildAtRuntime && !TrackBuildingStateMachine::Instance())
        engine::Log::Warning("No TrackBuildingStateMachine instance found, this track won't build at runtime", this);
    // Subscribed even without an instance, since the event is static and the state machine may
    // appear later.
    TrackBuildingStateMachine::OnStateChanged().Add(this, &Track::BuildingStateChanged);
}

void Track::OnDestroy() { TrackBuildingStateMachine::OnStateChanged().Remove(this, &Track::BuildingStateChanged); }

void Track::BuildingStateChanged(TrackBuildingState state) {
    if (state != TrackBuildingState::Building || !buildAtRuntime) return;
    BuildTrack();
    // Unsubscribed after the first build, so entering the state again does not build the track
    // twice.
    TrackBuildingStateMachine::OnStateChanged().Remove(this, &Track::BuildingStateChanged);
}

engine::Vector3 Track::Place(ITrackBlock& block, engine::Vector3 cursor) {
    const engine::Vector3 offset = cursor - block.Start()->Position();
    engine::Transform& moved = block.GetTransform();
    if (offset != engine::Vector3{}) moved.SetPosition(moved.Position() + offset);
    // Read after the move, so the shift is included. With the cursor at z = 10, a block running
    // from 2 to 7 moves by 8 and returns 15.
    return block.End()->Position();
}

void Track::BuildTrack() {
    const engine::Transform& track = GetTransform();
    engine::Vector3 cursor = track.Position();
    std::vector<ITrackBlock*> built;
    const int count = track.ChildCount();
    // `Build` may change the children: those added past the first count are not visited, and the
    // second test keeps the index valid if some go.
    for (int i = 0; i < count && i < track.ChildCount(); ++i) {
        ITrackBlock* block = BlockOfChild(track, i);
        if (!block) continue;
        if (!block->Build()) {
            engine::Log::Warning(fmt::format("Block {} has been skipped", block->GetTransform().Object().Name()));
            // The cursor stays put, so the next block joins the last one placed.
            continue;
        }
        // A block that offers no markers cannot be placed; the chain closes over it like over a refused one.
        if (!HasMarkers(*block)) {
            engine::Log::Warning(SkippedWithoutMarkers(*block));
            continue;
        }
        built.push_back(block);
        cursor = Place(*block, cursor);
    }
    // Held back until the whole chain is in place, so `PostBuild` runs with the blocks at their
    // final positions; skipped blocks get no call.
    for (ITrackBlock* block : built)
        block->PostBuild();
}

void Track::ReorderTrack() {
    const engine::Transform& track = GetTransform();
    engine::Vector3 cursor = track.Position();
    const int count = track.ChildCount();
    for (int i = 0; i < count && i < track.ChildCount(); ++i) {
        ITrackBlock* block = BlockOfChild(track, i);
        if (!block) continue;
        if (!HasMarkers(*block)) {
            engine::Log::Warning(SkippedWithoutMarkers(*block));
            continue;
        }
        cursor = Place(*block, cursor);
    }
}

REFLECT(Track, engine::Component) { FIELDS(buildAtRuntime, staticBatch); }

} // namespace octolane
