/*
 * Checks two separate records: a stack of activity names, and named periods that count game time
 * and real time side by side. The stack works through static calls alone. The period tests first
 * put a manager in the scene and then step frames to let time pass.
 */
#include <gtest/gtest.h>

#include "app/time/activity_manager.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

class Activities : public engine::testing::EngineTest {};

TEST_F(Activities, TheStackPopsItsTopWhateverTheName) {
    EXPECT_EQ(ActivityManager::CurrentActivity(), "");
    ActivityManager::StartActivity("menu");
    ActivityManager::StartActivity("level");
    // The name given is not the one on top: "level" is popped and "menu" stays.
    ActivityManager::StopActivity("menu");
    EXPECT_EQ(ActivityManager::CurrentActivity(), "menu");
    ActivityManager::StopActivity("menu");
    // The stack is already empty, and a further stop leaves it so.
    ActivityManager::StopActivity("menu");
    EXPECT_EQ(ActivityManager::CurrentActivity(), "");
}

TEST_F(Activities, PeriodsCountWholeMillisecondsOfGameTimeAndRealTimeApart) {
    engine::SceneObject::Create("activities").AddComponent<ActivityManager>();
    ActivityManager::StartPeriod("level");
    Step(3, 1 / 0.0166); // 16.6 ms a frame: 16 counted each time
    // The fraction is dropped on each frame, 3 × 16 = 48; adding first would give 49.8 and read as
    // 49. Real time, below, is cut only once.
    EXPECT_EQ(ActivityManager::GetPeriodAppDuration("level"), 48);
    engine::Time::SetScale(0);
    Step(60);
    EXPECT_EQ(ActivityManager::GetPeriodAppDuration("level"), 48);
    EXPECT_EQ(ActivityManager::GetPeriodRealDuration("level"), 1049); // 3 × 16.6 ms + 1 s, truncated
    ActivityManager::StopPeriod("level");
    // Stopping a stopped period changes nothing: it stays known and its durations stay frozen.
    ActivityManager::StopPeriod("level");
    EXPECT_TRUE(ActivityManager::IsPeriodKnown("level"));
    EXPECT_FALSE(ActivityManager::IsPeriodRunning("level"));
    Step(60);
    EXPECT_EQ(ActivityManager::GetPeriodRealDuration("level"), 1049);
    EXPECT_EQ(ActivityManager::GetPeriodAppDuration("unknown"), 0);
}

TEST_F(Activities, RestartingAPeriodCountsFromTheNewStart) {
    engine::SceneObject::Create("activities").AddComponent<ActivityManager>();
    ActivityManager::StartPeriod("p");
    // These ten frames belong to the first run. After the restart only the single frame of 16.67
    // ms counts, which reads as 16.
    Step(10);
    ActivityManager::StopPeriod("p");
    ActivityManager::StartPeriod("p");
    Step(1);
    EXPECT_EQ(ActivityManager::GetPeriodAppDuration("p"), 16);
    EXPECT_TRUE(ActivityManager::IsPeriodRunning("p"));
    ExpectError("Invalid call to ActivityManager.StartPeriod, period p has already been started.");
    // Starting a running period is reported, yet it restarts all the same, so the count drops to
    // 0.
    ActivityManager::StartPeriod("p");
    EXPECT_EQ(ActivityManager::GetPeriodAppDuration("p"), 0);
}

} // namespace
} // namespace octolane
