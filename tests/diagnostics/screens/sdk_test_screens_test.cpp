#include <gtest/gtest.h>

#include <chrono>
#include <string_view>
#include <thread>

#include "app/services/facebook_manager.h"
#include "app/services/firebase_manager.h"
#include "diagnostics/log/colors.h"
#include "diagnostics/offscreen_screen.h"
#include "diagnostics/screens/facebook_test_screen.h"
#include "diagnostics/screens/firebase_test_screen.h"
#include "engine/platform/ids.h"
#include "engine/scene/world.h"
#include "engine/services/analytics_service.h"
#include "engine/services/social_service.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/image.h"

namespace octolane {
namespace {

/// A screen-space canvas of 540 × 960 with an event system, on which the test screens place their widgets.
class SdkTestScreens : public testing::OffscreenScreenTest<540, 960> {
protected:
    void SetUp() override {
        OffscreenScreenTest::SetUp();
        canvas = &engine::SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::SceneObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    }

    engine::RectTransform& Element(std::string_view name, engine::Vector2 centre, engine::Vector2 size) {
        engine::SceneObject& object = engine::SceneObject::Create(name, &canvas->GetTransform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(centre);
        return rect;
    }
    engine::ScreenText& Text(std::string_view name, float y, std::string_view sceneText = "-") {
        auto& text = Element(name, {270, y}, {520, 40}).Object().AddComponent<engine::ScreenText>();
        engine::TextSettings settings = text.Settings();
        settings.fontSize = 24;
        text.SetSettings(settings);
        text.SetText(sceneText);
        return text;
    }
    engine::Button& MakeButton(std::string_view name, engine::Vector2 centre) {
        engine::RectTransform& rect = Element(name, centre, {220, 80});
        rect.Object().AddComponent<engine::Image>().SetColor({0.2f, 0.3f, 0.6f, 1});
        engine::ScreenText& label = Text(std::string(name) + " Label", 0, name);
        label.GetTransform().SetParent(&rect.GetTransform(), false);
        auto& labelRect = *label.Object().GetComponent<engine::RectTransform>();
        labelRect.SetSizeDelta({200, 40});
        labelRect.SetAnchoredPosition({110, 40}); // the button's middle
        engine::TextSettings settings = label.Settings();
        settings.alignment = engine::TextAnchor::MiddleCenter;
        label.SetSettings(settings);
        return rect.Object().AddComponent<engine::Button>();
    }

    /// The analytics screen, on an inactive object so that it wakes with its widgets in place.
    FirebaseTestScreen& MakeFirebaseScreen() {
        engine::SceneObject& object = engine::SceneObject::Create("Firebase Test Screen", &canvas->GetTransform());
        object.SetActive(false);
        auto& screen = object.AddComponent<FirebaseTestScreen>();
        screen.usingPreprocessor = Text("Preprocessor", 900);
        screen.bundleId = Text("Bundle", 860);
        screen.firebaseStatus = Text("Status", 820);
        screen.firebaseAppName = Text("App Name", 780);
        screen.deviceId = Text("Device", 740);
        screen.sendDummyEvent = MakeButton("Send Event", {150, 300});
        screen.testCrashlytics = MakeButton("Test Crash", {390, 300});
        object.SetActive(true);
        return screen;
    }

    /// Steps frames until the service's start-up check, on its worker thread, has come back.
    bool WaitForAnalytics(FirebaseManager& manager) {
        return StepUntil([&] {
                   std::this_thread::sleep_for(std::chrono::milliseconds(1));
                   return manager.Status() != FirebaseStatus::PendingInitialization;
               }) &&
               (Step(), true);
    }

    engine::SceneObject* canvas = nullptr;
};

TEST_F(SdkTestScreens, TheAnalyticsScreenOpensItsButtonsOnceTheServiceIsUpAndSendsTheTestEvent) {
    auto& manager = engine::SceneObject::Create("Services").AddComponent<FirebaseManager>();
    FirebaseTestScreen& screen = MakeFirebaseScreen();
    EXPECT_EQ(screen.firebaseStatus->Text(), "PendingInitialization");
    EXPECT_EQ(screen.firebaseAppName->Text(), "(null)");
    EXPECT_EQ(screen.usingPreprocessor->Text(), "Defined");
    EXPECT_FALSE(screen.sendDummyEvent->Interactable());

    ASSERT_TRUE(WaitForAnalytics(manager));
    EXPECT_EQ(screen.firebaseStatus->Text(), "InitializationSuccess");
    EXPECT_EQ(screen.firebaseStatus->GetColor(), Colors::Green);
    EXPECT_TRUE(screen.sendDummyEvent->Interactable());
    EXPECT_TRUE(screen.testCrashlytics->Interactable());
    std::string device = screen.deviceId->Text();
    EXPECT_EQ(device.size(), engine::DeviceId().size());
    EXPECT_EQ(device.find_first_of("abcdef"), std::string::npos) << "in upper case";

    Step();
    engine::Screenshot::LastFrame().SavePng("/tmp/diagnostics_firebase_screen.png");
    for (int press = 0; press < 2; ++press) {
        Tap({150, 300});
        Step(2);
    }
    const auto& events = engine::Analytics::LoggedEvents();
    ASSERT_EQ(events.size(), 2u);
    for (const engine::AnalyticsEvent& event : events) {
        EXPECT_EQ(event.name, "DummyEvent");
        ASSERT_EQ(event.parameters.size(), 3u);
        EXPECT_EQ(event.parameters[0].name, "test_string");
        EXPECT_EQ(std::get<std::string>(event.parameters[0].value), "I'm a test string");
        EXPECT_EQ(std::get<double>(event.parameters[1].value), 1.0);
        EXPECT_EQ(std::get<int64_t>(event.parameters[2].value), 123456789);
    }
}

TEST_F(SdkTestScreens, TheCrashButtonReportsAndTheProgramGoesOn) {
    ExpectError("test exception please ignore");
    auto& manager = engine::SceneObject::Create("Services").AddComponent<FirebaseManager>();
    FirebaseTestScreen& screen = MakeFirebaseScreen();
    ASSERT_TRUE(WaitForAnalytics(manager));
    Tap({390, 300});
    Step(2);
    EXPECT_EQ(engine::Analytics::LoggedExceptions(), std::vector<std::string>{"test exception please ignore"});
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u) << "the uncaught one, ending the click alone";
    Tap({150, 300});
    Step(2);
    EXPECT_EQ(engine::Analytics::LoggedEvents().size(), 1u);
    EXPECT_TRUE(screen.Object().ActiveInHierarchy());
}

TEST_F(SdkTestScreens, AServiceThatWasUpFirstStillOpensTheButtons) {
    auto& manager = engine::SceneObject::Create("Services").AddComponent<FirebaseManager>();
    ASSERT_TRUE(WaitForAnalytics(manager));
    FirebaseTestScreen& screen = MakeFirebaseScreen();
    EXPECT_TRUE(screen.sendDummyEvent->Interactable());
    EXPECT_TRUE(screen.testCrashlytics->Interactable());
}

TEST_F(SdkTestScreens, AScreenWithoutItsManagerSaysSoAndKeepsItsButtonsShut) {
    ExpectError("needs a FirebaseManager");
    ExpectError("needs a FacebookManager");
    FirebaseTestScreen& screen = MakeFirebaseScreen();
    engine::SceneObject& social = engine::SceneObject::Create("Social Test Screen");
    social.AddComponent<FacebookTestScreen>();
    Step(2);
    EXPECT_FALSE(screen.sendDummyEvent->Interactable());
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 2u);
}

TEST_F(SdkTestScreens, AScreenDestroyedWhileWaitingWritesNothingMore) {
    auto& manager = engine::SceneObject::Create("Services").AddComponent<FirebaseManager>();
    FirebaseTestScreen& screen = MakeFirebaseScreen();
    engine::Ref<engine::ScreenText> status = screen.firebaseStatus;
    engine::DestroyImmediate(screen);
    ASSERT_TRUE(WaitForAnalytics(manager));
    EXPECT_EQ(status->Text(), "PendingInitialization");
}

TEST_F(SdkTestScreens, TheSocialScreenKeepsTheSceneTextsUntilTheServiceIsUp) {
    engine::Social::SetAppId("1234567890");
    // The manager is in the scene but starts the service only when its object comes up, after the screen's wake.
    engine::SceneObject& services = engine::SceneObject::Create("Social");
    services.SetActive(false);
    services.AddComponent<FacebookManager>();
    engine::SceneObject& object = engine::SceneObject::Create("Facebook Test Screen", &canvas->GetTransform());
    object.SetActive(false);
    auto& screen = object.AddComponent<FacebookTestScreen>();
    screen.usingPreprocessor = Text("Preprocessor", 900);
    screen.status = Text("Status", 820, "waiting");
    screen.facebookAppId = Text("App Id", 780, "no id yet");
    screen.isLoggedIn = Text("Logged In", 740, "unknown");
    object.SetActive(true);
    EXPECT_EQ(screen.usingPreprocessor->Text(), "Defined");
    EXPECT_EQ(screen.status->Text(), "waiting");
    EXPECT_EQ(screen.facebookAppId->Text(), "no id yet");
    Step(3);
    EXPECT_EQ(screen.isLoggedIn->Text(), "unknown");

    services.SetActive(true);
    ASSERT_TRUE(StepUntil([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::Social::Update();
        return FacebookManager::IsInitialized();
    }));
    Step();
    EXPECT_EQ(screen.status->Text(), "Initialized");
    EXPECT_EQ(screen.facebookAppId->Text(), "1234567890");
    EXPECT_EQ(screen.isLoggedIn->Text(), "False");
    engine::Screenshot::LastFrame().SavePng("/tmp/diagnostics_facebook_screen.png");
}

} // namespace
} // namespace octolane
