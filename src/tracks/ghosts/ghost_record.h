#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "graphics/colors/color_palette.h"

namespace octolane {

/// The trail of a leader: a fixed number of its past positions in a circular buffer, oldest to newest.
class GhostRecord : public engine::Component {
public:
    static constexpr int MaximumPositionCount = 4096;

    /// Every point at zeroPosition.
    void InitializePositions(int count, engine::Vector3 zeroPosition);
    /// A straight line: the newest point at zeroPosition, each older one a further `decal` away.
    void InitializePositions(int count, engine::Vector3 zeroPosition, engine::Vector3 decal);
    /// Overwrites the oldest point, which becomes the newest; an empty record keeps nothing.
    void RecordPosition(engine::Vector3 position);

    /// Logical index 0 is the oldest point, PositionCount() − 1 the newest.
    engine::Vector3& GetRecordedPosition(int index) { return recordedPositions.at(GetCircularIndex(index)); }
    size_t GetCircularIndex(int index) const;
    /// The point at a share of the trail, 0 the oldest and 1 the newest, interpolated between recorded points and
    /// held at the ends.
    engine::Vector3 GetPosition(float relativePositionOnPath) const;

    engine::Vector3 OldestRecordedPosition() const;
    engine::Vector3 LastRecordedPosition() const;

    int PositionCount() const { return static_cast<int>(recordedPositions.size()); }
    bool IsEmpty() const { return recordedPositions.empty(); }
    void SetPositions(std::vector<engine::Vector3> positions) { recordedPositions = std::move(positions); }
    const std::vector<engine::Vector3>& RecordedPositions() const { return recordedPositions; }

    bool displayDebug = false;
    engine::Color displayDebugColor = ColorPalette::LimeGreen;

private:
    REFLECT_FRIEND(GhostRecord);

    std::vector<engine::Vector3> recordedPositions; ///< World positions; their number is the point count.
    int endIndex = -1;                              ///< The slot of the newest point; −1 before the first start.
};

} // namespace octolane
