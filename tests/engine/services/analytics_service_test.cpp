/*
 * Checks the analytics service from its start-up check on a worker to what it records. The check
 * has to report Available before `CreateApp` succeeds, while events, exceptions and settings are
 * kept without any check. State belongs to a run, so `Run::Begin` puts it back to its defaults.
 */
#include "engine/services/analytics_service.h"

#include <gtest/gtest.h>

#include "engine/core/run.h"
#include "engine/services/poll.h"

namespace engine {
namespace {

class AnalyticsService : public ::testing::Test {
protected:
    // The service is reached through static calls, so a new run is what keeps one test's state out
    // of the next.
    void SetUp() override { Run::Begin(); }
};

TEST_F(AnalyticsService, TheStartUpCheckCompletesOnItsWorker) {
    EXPECT_EQ(Analytics::DependencyStatus(), AnalyticsStatus::Unknown);
    EXPECT_FALSE(Analytics::CreateApp());
    Analytics::CheckAndFixDependenciesAsync();
    // The status changes on another thread, hence the polling; the lines below mean nothing unless
    // it arrives.
    ASSERT_TRUE(PollUntil([] { return Analytics::DependencyStatus() == AnalyticsStatus::Available; }));
    EXPECT_FALSE(Analytics::IsAppCreated());
    EXPECT_TRUE(Analytics::CreateApp());
    EXPECT_TRUE(Analytics::IsAppCreated());
}

TEST_F(AnalyticsService, ARunMayEndDuringTheCheck) {
    Analytics::CheckAndFixDependenciesAsync();
    // The worker may still be busy here, yet the new run must read Unknown.
    Run::Begin();
    EXPECT_EQ(Analytics::DependencyStatus(), AnalyticsStatus::Unknown);
}

TEST_F(AnalyticsService, KeepsWhatItIsToldInOrder) {
    Analytics::SetAnalyticsCollectionEnabled(false);
    Analytics::SetCrashCollectionEnabled(false);
    Analytics::SetUserId("player-1");
    // The level is written as `int64_t` because `std::get` below throws if the variant holds
    // another type.
    Analytics::LogEvent("level_start", {{"level", int64_t{3}}, {"mode", "race"}, {"speed", 1.5}});
    Analytics::LogEvent("level_end");
    Analytics::LogException("out of fuel");

    const std::vector<AnalyticsEvent>& events = Analytics::LoggedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "level_start");
    ASSERT_EQ(events[0].parameters.size(), 3u);
    EXPECT_EQ(events[0].parameters[0].name, "level");
    EXPECT_EQ(std::get<int64_t>(events[0].parameters[0].value), 3);
    EXPECT_EQ(std::get<std::string>(events[0].parameters[1].value), "race");
    EXPECT_EQ(std::get<double>(events[0].parameters[2].value), 1.5);
    EXPECT_EQ(events[1].name, "level_end");
    EXPECT_TRUE(events[1].parameters.empty());
    EXPECT_EQ(Analytics::LoggedExceptions(), std::vector<std::string>{"out of fuel"});
    EXPECT_EQ(Analytics::UserId(), "player-1");
    EXPECT_FALSE(Analytics::AnalyticsCollectionEnabled());
    EXPECT_FALSE(Analytics::CrashCollectionEnabled());

    Run::Begin();
    EXPECT_TRUE(Analytics::LoggedEvents().empty());
    EXPECT_TRUE(Analytics::AnalyticsCollectionEnabled());
}

} // namespace
} // namespace engine
