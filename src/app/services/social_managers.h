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

/// Stands where an install-attribution service would: it keeps its own flags and calls nothing outside.
class TenjinManager : public SceneSingleton<TenjinManager> {
public:
    std::string API_KEY = "PLACEHOLDERKEY00000000000000TEST"; ///< The service's key, a setting of the application.
    bool isActive = true;                                     ///< Kept for the inspector; nothing reads it.
    bool isEnabledInEditor = false;                           ///< Kept for the inspector; nothing reads it.

    bool IsInitialized() const { return isInitialized; }

    void OnWake() override;
    void OnStart() override;
    void OnPause(bool paused) override;

private:
    bool isInitialized = false;
    bool hasStarted = false;
};

} // namespace octolane
