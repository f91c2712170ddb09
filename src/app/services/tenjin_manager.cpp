/*
 * Marks itself initialized on wake, and again on a resume once OnStart has run, without calling
 * any service.
 */
#include "app/services/tenjin_manager.h"

namespace octolane {

void TenjinManager::OnWake() {
    SceneSingleton::OnWake();
    isInitialized = true;
}

void TenjinManager::OnStart() { hasStarted = true; }

void TenjinManager::OnPause(bool paused) {
    if (!paused && hasStarted) isInitialized = true;
}

REFLECT(TenjinManager, engine::Component) { FIELDS(API_KEY, isActive, isEnabledInEditor); }

} // namespace octolane
