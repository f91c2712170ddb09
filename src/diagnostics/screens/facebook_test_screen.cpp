/*
 * Shows the identity lines at wake, then polls the manager once a frame and fills in the service's
 * state when it reports itself initialized. Without a manager it logs an error and starts no
 * routine.
 */
#include "diagnostics/screens/facebook_test_screen.h"

#include "app/services/facebook_manager.h"
#include "diagnostics/console/debug_text.h"
#include "diagnostics/screens/sdk_test_screen_texts.h"
#include "engine/core/log.h"

namespace octolane {

constexpr const char* InitializedText = "Initialized";

using SdkTestScreenTexts::Show;

void FacebookTestScreen::OnWake() {
    SdkTestScreenTexts::ShowIdentity(usingPreprocessor, bundleId, deviceId);
    if (!FacebookManager::Instance()) {
        engine::Log::Error("The Facebook test screen needs a FacebookManager in the scene", this);
        return;
    }
    StartRoutine(WaitForFirebaseInitialization());
}

engine::Routine FacebookTestScreen::WaitForFirebaseInitialization() {
    // Held as a Ref and tested again after each wait, so a manager destroyed meanwhile ends the
    // routine and leaves the state texts as they were.
    engine::Ref<FacebookManager> manager = FacebookManager::Instance();
    while (manager && !FacebookManager::IsInitialized())
        co_await engine::NextFrame();
    if (!manager) co_return;
    Show(status, InitializedText);
    Show(facebookAppId, FacebookManager::FacebookAppId());
    Show(isLoggedIn, DebugText::Of(FacebookManager::IsLoggedIn()));
}

REFLECT(FacebookTestScreen, engine::Component) {
    FIELDS(usingPreprocessor, bundleId, status, facebookAppId, isLoggedIn, deviceId);
}

} // namespace octolane
