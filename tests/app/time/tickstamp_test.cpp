/*
 * Checks the conversion of clock ticks into time units, and that readings taken through
 * TimeManager follow real time whatever the time scale is. The first test is pure arithmetic on
 * spans; the second steps frames in the engine fixture and compares several durations measured
 * over the same stretch.
 */
#include <gtest/gtest.h>

#include "app/time/tickstamp.h"
#include "app/time/time_manager.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

// In the first case 15000 ticks at 10,000,000 a second are 1.5 ms, cut to 1. The negative one
// gives -1, where rounding down would give -2.
TEST(Tickstamps, ConvertExactlyAndTruncateTowardZero) {
    struct Case {
        int64_t ticks, unitsPerSecond, frequency, expected;
    } cases[] = {
        {15000, 1000, 10'000'000, 1},
        {15000, 1'000'000, 10'000'000, 1500},
        {9999, 1000, 10'000'000, 0},
        {-15000, 1000, 10'000'000, -1},
        // A week of nanoseconds in microseconds: ticks × 10^6 alone would overflow.
        {604'800'000'000'123'456, 1'000'000, 1'000'000'000, 604'800'000'000'123},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TickstampSpan::Convert(c.ticks, c.unitsPerSecond, c.frequency), c.expected) << c.ticks;
    EXPECT_FALSE(TickstampSpan{-1}.IsValid());
    EXPECT_TRUE(TickstampSpan{0}.IsValid());
    EXPECT_EQ(TickstampSpan{0}.ToMilliseconds(), 0);
    EXPECT_EQ(TickstampSpan{Tickstamp::Frequency * 3 / 2}.ToMicroseconds(), 1'500'000);
    EXPECT_EQ(TickstampSpan{Tickstamp::Frequency * 3 / 2}.ToMilliseconds(), 1'500);
    // A stamp that was never taken is not valid, and -1 marks that no time can be told from it.
    EXPECT_EQ(Tickstamp{}.ElapsedMillisecondsSince(), -1);
}

class TimeManagement : public engine::testing::EngineTest {};

TEST_F(TimeManagement, ReadingsFollowRealTimeAndTheManagerSetsTheScale) {
    Step(30);
    Tickstamp start = TimeManager::Now();
    EXPECT_TRUE(start.IsValid());
    engine::SceneObject& object = engine::SceneObject::Create("Time");
    object.SetActive(false);
    TimeManager& manager = object.AddComponent<TimeManager>();
    // Set while the object is inactive, because the manager applies the value when it wakes.
    manager.timeScaleAtStart = 0.5f;
    object.SetActive(true);
    EXPECT_EQ(engine::Time::Scale(), 0.5);
    // The 30 frames stepped before the manager woke: 30 / 60 s is 500 ms.
    EXPECT_EQ(manager.StartupDuration(), 500);
    Step(60);
    // Sixty frames are 1000 ms of real time, although game time moved only half as far. Since
    // startup it is 500 + 1000 = 1500.
    EXPECT_EQ(start.ElapsedMillisecondsSince(), 1000);
    EXPECT_EQ(manager.realTimeSinceAwake(), 1000);
    EXPECT_EQ(manager.realTimeSinceStartup(), 1500);
    EXPECT_NEAR(engine::Time::Elapsed(), 1.0, 1e-9); // 30 frames at full speed, then 60 at half
}

} // namespace
} // namespace octolane
