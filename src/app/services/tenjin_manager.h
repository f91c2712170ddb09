#pragma once

#include <string>

#include "app/singletons/scene_singleton.h"

namespace octolane {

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
