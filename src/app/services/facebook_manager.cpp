/*
 * Wakes the social service and reports the app as activated once that service is ready, either
 * directly in OnWake or later from InitCallback. The static getters pass straight through to
 * engine::Social.
 */
#include "app/services/facebook_manager.h"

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
    engine::Social::Initialize(&FacebookManager::InitCallback, &FacebookManager::OnHideApp);
}

void FacebookManager::InitCallback() {
    // The callback receives no result, so success is read back from the service.
    if (engine::Social::IsInitialized())
        engine::Social::ActivateApp();
    else
        engine::Log::Error("Failed to Initialize the Facebook SDK");
}

void FacebookManager::OnHideApp(bool) {}

REFLECT(FacebookManager, engine::Component) { FIELDS(isActive, isEnabledInEditor); }

} // namespace octolane
