#pragma once

#include <string>

#include "app/singletons/scene_singleton.h"

namespace octolane {

/// Brings the social-network service up when it wakes and reports its state.
class FacebookManager : public SceneSingleton<FacebookManager> {
public:
    bool isActive = true;           ///< Kept for the inspector; nothing reads it.
    bool isEnabledInEditor = false; ///< Kept for the inspector; nothing reads it.

    static bool IsInitialized();
    static bool IsLoggedIn();
    static std::string FacebookAppId();

    void OnWake() override;

private:
    static void InitCallback();
    static void OnHideApp(bool isGameShown);
};

} // namespace octolane
