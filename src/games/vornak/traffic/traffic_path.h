#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "tracks/paths/waypoint_path.h"

namespace octolane {

/// A lane of the level's traffic; every one of the running level is listed for the cars to choose from.
class VNK_TrafficPath : public WaypointPath {
public:
    /// The paths of the running level, in the order they came.
    static std::vector<engine::Ref<VNK_TrafficPath>>& AllPaths();

    void OnStart() override;
    void OnDestroy() override;
};

} // namespace octolane
