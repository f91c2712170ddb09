/*
 * Checks that analytics events are held in a queue until the Firebase service reports success, and
 * then leave in the order they were sent. The fixture steps frames while the service's check runs,
 * and the tests compare the queue of the front end with the list of events the engine has logged.
 * With no manager in the scene, nothing leaves the queue. The plain tests at the end cover how
 * parameter values read as text and what a missing key gives.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "app/services/analytics.h"
#include "app/services/firebase_manager.h"
#include "engine/platform/ids.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

class AnalyticsFront : public engine::testing::EngineTest {
protected:
    /// Steps frames until the service's check has come back; false when it never does.
    bool WaitForBringUp(FirebaseManager& manager) {
        // The sleep gives the check real time to finish, which frames stepped back to back would
        // not. The 2000 rounds bound the wait, so a check that never returns fails the test
        // instead of hanging it.
        for (int i = 0; i < 2000 && manager.Status() == FirebaseStatus::PendingInitialization; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        // One more frame after the status changes, so that whatever answers the change has run
        // before the caller looks.
        Step();
        return manager.Status() == FirebaseStatus::InitializationSuccess;
    }
};

TEST_F(AnalyticsFront, EventsWaitForTheServiceAndGoOutInOrderWithCutNames) {
    engine::SceneObject& object = engine::SceneObject::Create("Services");
    // Inactive while it is put together, so that neither component wakes before both are there.
    object.SetActive(false);
    FirebaseManager& manager = object.AddComponent<FirebaseManager>();
    Analytics& analytics = object.AddComponent<Analytics>();
    object.SetActive(true);

    // One character over the limit of 40. The queued name is already short, so the cut is made on
    // sending and not when the event goes out.
    const std::string fortyOne(41, 'e');
    analytics.Send(fortyOne, AnalyticsParameterArray().Add("won", true).Add("name", nullptr));
    analytics.Send("second", AnalyticsParameterArray().Add("time", 1.5));
    ASSERT_EQ(analytics.QueuedEvents().size(), 2u);
    EXPECT_EQ(analytics.QueuedEvents()[0].eventName, std::string(40, 'e'));

    ASSERT_TRUE(WaitForBringUp(manager));
    EXPECT_TRUE(analytics.QueuedEvents().empty());
    // Held by reference: the last check reads the event sent after this through the same list.
    const auto& sent = engine::Analytics::LoggedEvents();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, std::string(40, 'e'));
    // A bool goes out as the integer 1 or 0, and a null as the text "(null)".
    EXPECT_EQ(std::get<int64_t>(sent[0].parameters[0].value), 1);
    EXPECT_EQ(std::get<std::string>(sent[0].parameters[1].value), "(null)");
    EXPECT_EQ(sent[1].name, "second");
    EXPECT_TRUE(engine::Analytics::AnalyticsCollectionEnabled());
    EXPECT_TRUE(engine::Analytics::CrashCollectionEnabled());
    EXPECT_EQ(engine::Analytics::UserId(), engine::DeviceId());

    // Exactly 40 characters pass uncut, and with the service up the event goes out at once,
    // without a frame.
    analytics.Send(std::string(40, 'f'), {});
    EXPECT_EQ(sent.back().name, std::string(40, 'f'));
}

TEST_F(AnalyticsFront, WithoutAManagerEventsStayQueued) {
    ExpectError("There is no Firebase scene singleton. Analytics won't work.");
    Analytics& analytics = engine::SceneObject::Create("Analytics").AddComponent<Analytics>();
    analytics.Send("lost", {});
    Step(3);
    EXPECT_EQ(analytics.QueuedEvents().size(), 1u);
}

TEST(AnalyticsParameters, ValuesReadAsText) {
    EXPECT_EQ(AnalyticsParameter("n", int64_t{42}, AnalyticsParameterType::Long).Value(), "42");
    EXPECT_EQ(AnalyticsParameter("n", 0.25).Value(), "0.25");
    EXPECT_EQ(AnalyticsParameter("n", nullptr).Value(), "(null)");
}

TEST(AnalyticsParameters, AMissingKeyReadsAsTheDefault) {
    const std::map<std::string, std::string, std::less<>> values{{"level", "3"}};
    EXPECT_EQ(Analytics::GetValueOrDefault(values, "level", "0"), "3");
    EXPECT_EQ(Analytics::GetValueOrDefault(values, "city", "none"), "none");
}

} // namespace
} // namespace octolane
