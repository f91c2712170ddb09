/*
 * Keeps a fixed-size trail in a ring, where recording overwrites the oldest slot instead of
 * shifting the points. endIndex marks the newest slot, and GetCircularIndex translates logical
 * order into slots for the readers. InitializePositions must give the record a size before
 * RecordPosition can store anything.
 */
#include "tracks/ghosts/ghost_record.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace octolane {

void GhostRecord::InitializePositions(int count, engine::Vector3 zeroPosition) {
    InitializePositions(count, zeroPosition, {});
}

void GhostRecord::InitializePositions(int count, engine::Vector3 zeroPosition, engine::Vector3 decal) {
    if (count > MaximumPositionCount) {
        engine::Log::Warning(fmt::format("Ghost Record buffer is unusually long ({}), limiting to 4096 points", count),
                             this);
        count = MaximumPositionCount;
    }
    const int n = std::max(count, 0);
    recordedPositions.assign(static_cast<size_t>(n), {});
    // Slots are filled oldest first: three points lie at two decals, one decal and none from
    // zeroPosition, which makes the last slot the newest.
    for (int k = 0; k < n; ++k)
        recordedPositions[static_cast<size_t>(k)] = zeroPosition + decal * float(n - 1 - k);
    endIndex = n - 1;
}

size_t GhostRecord::GetCircularIndex(int index) const {
    const int n = PositionCount();
    // The oldest point sits just after the newest: with 4 slots and endIndex 1, index 0 gives slot
    // 2 and index 3 gives slot 1. The record must not be empty, as n is the divisor.
    return static_cast<size_t>(((index + endIndex + n + 1) % n + n) % n);
}

void GhostRecord::RecordPosition(engine::Vector3 position) {
    const int n = PositionCount();
    if (n == 0) return;
    endIndex = (endIndex + n + 1) % n;
    recordedPositions[static_cast<size_t>(endIndex)] = position;
}

engine::Vector3 GhostRecord::GetPosition(float relativePositionOnPath) const {
    const int last = PositionCount() - 1;
    // Past either end the trail holds its end point: wrapping would jump between the oldest and the newest.
    const float f = std::clamp(float(last) * relativePositionOnPath, 0.0f, float(last));
    // Of five points, a share of 0.625 falls at 2.5, halfway between indices 2 and 3.
    const int hi = static_cast<int>(std::ceil(f));
    const int lo = static_cast<int>(std::floor(f));
    auto at = [this](int index) { return recordedPositions.at(GetCircularIndex(index)); };
    if (hi == lo) return at(hi);
    return engine::Vector3::LerpUnclamped(at(lo), at(hi), f - float(lo));
}

engine::Vector3 GhostRecord::OldestRecordedPosition() const { return recordedPositions.at(GetCircularIndex(0)); }

engine::Vector3 GhostRecord::LastRecordedPosition() const {
    return recordedPositions.at(GetCircularIndex(PositionCount() - 1));
}

REFLECT(GhostRecord, engine::Component) { FIELDS(recordedPositions, endIndex, displayDebug, displayDebugColor); }

} // namespace octolane
