/*
 * Samples reachability in an endless routine started on wake and keeps the latest result in state
 * outside the component, so Connectivity() can be read without an instance.
 */
#include "app/services/internet_manager.h"

#include "engine/core/run.h"
#include "engine/services/network_status.h"

namespace octolane {

namespace {

struct State {
    NetworkType connectivity = NetworkType::None;
};
engine::RunLocal<State> network;

NetworkType Current() {
    switch (engine::NetworkStatus::Reachability()) {
    case engine::NetworkReach::Carrier: return NetworkType::Carrier;
    case engine::NetworkReach::LocalNetwork: return NetworkType::LAN;
    case engine::NetworkReach::None: break;
    }
    // None, like a value the switch does not name, ends up here.
    return NetworkType::None;
}

} // namespace

NetworkType InternetManager::Connectivity() { return network->connectivity; }

void InternetManager::OnWake() {
    SceneSingleton::OnWake();
    StartRoutine(Poll());
}

engine::Routine InternetManager::Poll() {
    while (true) {
        NetworkType previous = network->connectivity;
        network->connectivity = Current();
        // The new value is stored before the call, so a handler that asks Connectivity() gets it.
        // State starts at None: a first poll that finds LAN counts as a change, one that finds no
        // network does not.
        if (network->connectivity != previous && OnNetworkChanged) OnNetworkChanged();
        co_await engine::RealSeconds(refreshIntervalInSec);
    }
}

REFLECT_ENUM(NetworkType, None, Carrier, LAN);
REFLECT(InternetManager, engine::Component) { FIELDS(refreshIntervalInSec, forceConnectivity, forcedConnectivity); }

} // namespace octolane
