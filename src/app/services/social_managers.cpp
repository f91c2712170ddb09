/*
 * Covers two services that begin on wake. FacebookManager initializes the engine's social service,
 * or just activates the app when that is already done, while TenjinManager only tracks its own
 * flags.
 */
#include "app/services/social_managers.h"

#include "engine/core/log.h"
#include "engine/services/social_service.h"

namespace octolane {

bool FacebookManager::IsInitialized() { return engine::Social::IsInitialized(); }
bool FacebookManager::IsLoggedIn() { return engine::Social::IsLoggedIn(); }
std::string FacebookManager::FacebookAppId() { return engine::Social::AppId(); }

void FacebookManager::OnWake() {
    SceneSingleton::OnWake();
    if (engine::Social::IsInitialized()) {
        engine::Social::ActivateApp();
        return;
    }
    // Activation is left to InitCallback here, since the service is not ready yet.
    engine::Social::Initialize(&FacebookManager::InitCallback, &FacebookManager::OnHideApp);
}

void FacebookManager::InitCallback() {
    if (engine::Social::IsInitialized())
        engine::Social::ActivateApp();
    else
        engine::Log::Error("Failed to Initialize the Facebook SDK");
}

void FacebookManager::OnHideApp(bool) {}

void TenjinManager::OnWake() {
    // The base call makes this component the stored instance; without it an earlier one could stay
    // in the slot.
    SceneSingleton::OnWake();
    isInitialized = true;
}

void TenjinManager::OnStart() { hasStarted = true; }

void TenjinManager::OnPause(bool paused) {
    // A resume that arrives before OnStart is ignored.
    if (!paused && hasStarted) isInitialized = true;
}

REFLECT(FacebookManager, engine::Component) { FIELDS(isActive, isEnabledInEditor); }
REFLECT(TenjinManager, engine::Component) { FIELDS(API_KEY, isActive, isEnabledInEditor); }

} // namespace octolane
