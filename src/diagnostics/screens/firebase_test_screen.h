#pragma once

#include "app/services/firebase_manager.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/screen_text.h"

namespace octolane {

/// A developer screen that shows the analytics and crash-reporting service as its manager sees it, with a button
/// that sends a test event and one that reports a test crash. The buttons work once the service is up.
class FirebaseTestScreen : public engine::Component {
public:
    static constexpr const char* DummyEventName = "DummyEvent";
    static constexpr const char* TestExceptionMessage = "test exception please ignore";

    engine::Ref<engine::ScreenText> usingPreprocessor;
    engine::Ref<engine::ScreenText> bundleId;
    engine::Ref<engine::ScreenText> firebaseStatus;
    engine::Ref<engine::ScreenText> firebaseAppName;
    engine::Ref<engine::ScreenText> deviceId;
    engine::Ref<engine::Button> testCrashlytics;
    engine::Ref<engine::Button> sendDummyEvent;

    void OnSendDummyEvent();
    /// Reports a non-fatal test exception, then throws one out of the click, which ends the click alone.
    void OnTestCrashlyticsClick();
    engine::Routine WaitForFirebaseInitialization();

    void OnWake() override;
    void OnDestroy() override;

private:
    void SetButtonsInteractable(bool interactable);
};

} // namespace octolane
