/*
 * Keeps one reachability value per run, which starts as the local network and holds whatever was
 * last set.
 */
#include "engine/services/network_status.h"

#include "engine/core/run.h"

namespace engine::NetworkStatus {

namespace {

struct Setting {
    NetworkReach reach = NetworkReach::LocalNetwork;
};
RunLocal<Setting> setting;

} // namespace

NetworkReach Reachability() { return setting->reach; }
void SetReachability(NetworkReach reach) { setting->reach = reach; }

} // namespace engine::NetworkStatus
