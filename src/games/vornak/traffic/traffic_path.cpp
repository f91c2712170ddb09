/*
 * Keeps the shared list of traffic paths that cars search when play starts. A path enters once in
 * OnStart and leaves in OnDestroy, so a search made before the paths have started misses them.
 */
#include "games/vornak/traffic/traffic_path.h"

#include <algorithm>

#include "engine/core/run.h"

namespace octolane {
namespace {

engine::RunLocal<std::vector<engine::Ref<VNK_TrafficPath>>> allPaths;

} // namespace

std::vector<engine::Ref<VNK_TrafficPath>>& VNK_TrafficPath::AllPaths() { return *allPaths; }

void VNK_TrafficPath::OnStart() {
    auto& paths = AllPaths();
    if (std::find(paths.begin(), paths.end(), engine::Ref<VNK_TrafficPath>(*this)) == paths.end())
        paths.emplace_back(*this);
}

void VNK_TrafficPath::OnDestroy() {
    auto& paths = AllPaths();
    // Entries whose path is already gone are swept out along with this one.
    std::erase_if(paths, [this](const engine::Ref<VNK_TrafficPath>& path) { return path.Get() == this || !path; });
}

REFLECT(VNK_TrafficPath, WaypointPath) {}

} // namespace octolane
