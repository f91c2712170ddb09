#pragma once

#include <cstdint>
#include <functional>

#include "app/singletons/scene_singleton.h"
#include "engine/core/routine.h"

namespace octolane {

/// How the device reaches the network, numbered as the engine's reachability.
enum class NetworkType : int32_t { None = 0, Carrier = 1, LAN = 2 };

/// Polls the device's network reachability at a fixed interval of real time and tells when it changes.
class InternetManager : public SceneSingleton<InternetManager> {
public:
    std::function<void()> OnNetworkChanged; ///< Called when the reachability changes.

    static NetworkType Connectivity();

    void OnWake() override;

private:
    REFLECT_FRIEND(InternetManager);

    engine::Routine Poll();

    float refreshIntervalInSec = 0.5f;                  ///< Seconds of real time between polls.
    bool forceConnectivity = false;                     ///< Kept for the inspector; nothing reads it.
    NetworkType forcedConnectivity = NetworkType::None; ///< Kept for the inspector; nothing reads it.
};

} // namespace octolane
