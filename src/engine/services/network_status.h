#pragma once

namespace engine {

/// How the device could reach the network.
enum class NetworkReach { None, Carrier, LocalNetwork };

/// The device's network reachability. This build talks to no network, so the answer is a setting of the run, through
/// a local network unless told otherwise; tests and diagnostics change it to see a game react.
namespace NetworkStatus {

NetworkReach Reachability();
void SetReachability(NetworkReach reach);

} // namespace NetworkStatus
} // namespace engine
