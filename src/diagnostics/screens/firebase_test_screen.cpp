/*
 * Shows the state of the analytics service and offers two buttons that exercise it. Waking fills
 * the identity lines, shuts and wires the buttons and starts a routine; the routine polls the
 * manager once a frame until initialization is no longer pending, then shows the outcome and opens
 * the buttons on success alone. The click handlers are removed again on destruction.
 */
#include "diagnostics/screens/firebase_test_screen.h"

#include <stdexcept>
#include <vector>

#include "diagnostics/console/debug_text.h"
#include "diagnostics/log/colors.h"
#include "diagnostics/screens/sdk_test_screen_texts.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/services/analytics_service.h"

namespace octolane {

constexpr const char* NoAppName = "(null)";

using SdkTestScreenTexts::Show;

void FirebaseTestScreen::OnWake() {
    SdkTestScreenTexts::ShowIdentity(usingPreprocessor, bundleId, deviceId);
    Show(firebaseAppName, NoAppName);
    // The buttons are shut and wired before the wait begins: a service that is up already opens them at once.
    SetButtonsInteractable(false);
    if (engine::Button* button = testCrashlytics.Get())
        button->Clicked.Add(this, &FirebaseTestScreen::OnTestCrashlyticsClick);
    if (engine::Button* button = sendDummyEvent.Get()) button->Clicked.Add(this, &FirebaseTestScreen::OnSendDummyEvent);

    FirebaseManager* manager = FirebaseManager::Instance();
    if (!manager) {
        engine::Log::Error("The Firebase test screen needs a FirebaseManager in the scene", this);
        return;
    }
    // Shows the state at wake, so that a pending start can be seen while the routine waits.
    Show(firebaseStatus, DebugText::Of(manager->Status()));
    StartRoutine(WaitForFirebaseInitialization());
}

// Takes off the same handlers that OnWake added, so that the buttons hold no callback into a
// destroyed screen. A button that is already gone is skipped.
void FirebaseTestScreen::OnDestroy() {
    if (engine::Button* button = testCrashlytics.Get())
        button->Clicked.Remove(this, &FirebaseTestScreen::OnTestCrashlyticsClick);
    if (engine::Button* button = sendDummyEvent.Get())
        button->Clicked.Remove(this, &FirebaseTestScreen::OnSendDummyEvent);
}

engine::Routine FirebaseTestScreen::WaitForFirebaseInitialization() {
    engine::Ref<FirebaseManager> manager = FirebaseManager::Instance();
    // Ends on failure as well as on success; a failed start shows its status in red and leaves the
    // buttons shut.
    while (manager && manager->Status() == FirebaseStatus::PendingInitialization)
        co_await engine::NextFrame();
    // The manager can be destroyed during the wait, in which case the texts and buttons stay as
    // OnWake left them.
    if (!manager) co_return;
    FirebaseStatus status = manager->Status();
    Show(firebaseStatus, DebugText::Of(status));
    bool ready = status == FirebaseStatus::InitializationSuccess;
    if (engine::ScreenText* text = firebaseStatus.Get()) text->SetColor(ready ? Colors::Green : Colors::Red);
    SetButtonsInteractable(ready);
    // The service's one application is the game's own.
    if (manager->Application()) Show(firebaseAppName, engine::Application::GameName());
}

void FirebaseTestScreen::OnSendDummyEvent() {
    // One parameter of each kind, text, floating point and 64-bit integer, so a single event
    // exercises all three. The explicit std::string and int64_t fix which kind each value becomes.
    std::vector<engine::AnalyticsParameter> parameters{
        {"test_string", std::string("I'm a test string")},
        {"test_double", 1.0},
        {"test_long", int64_t{123456789}},
    };
    FirebaseManager::Instance()->LogEvent(DummyEventName, &parameters);
}

void FirebaseTestScreen::OnTestCrashlyticsClick() {
    // Has to come before the throw, which leaves the handler at once.
    engine::Analytics::LogException(TestExceptionMessage);
    throw std::runtime_error(TestExceptionMessage);
}

void FirebaseTestScreen::SetButtonsInteractable(bool interactable) {
    // The braces make a list of copied Refs, which is enough here since only the buttons behind
    // them are changed. A button the scene left out is passed over.
    for (const engine::Ref<engine::Button>& button : {testCrashlytics, sendDummyEvent})
        if (engine::Button* live = button.Get()) live->SetInteractable(interactable);
}

REFLECT(FirebaseTestScreen, engine::Component) {
    FIELDS(usingPreprocessor, bundleId, firebaseStatus, firebaseAppName, deviceId, testCrashlytics, sendDummyEvent);
}

} // namespace octolane
