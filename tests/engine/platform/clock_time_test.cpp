#include "engine/platform/clock_time.h"

#include <gtest/gtest.h>

#include <ctime>

namespace engine {
namespace {

TEST(ClockTime, Iso8601WritesUtcInstantsToTheMillisecond) {
    EXPECT_EQ(ClockTime::Iso8601(0), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(ClockTime::Iso8601(-1), "1969-12-31T23:59:59.999Z");
    EXPECT_EQ(ClockTime::Iso8601(1714566896789), "2024-05-01T12:34:56.789Z");
}

TEST(ClockTime, NowIsTheSystemsWallClock) {
    int64_t before = static_cast<int64_t>(std::time(nullptr));
    int64_t seconds = ClockTime::UtcNowSeconds();
    int64_t milliseconds = ClockTime::UtcNowMilliseconds();
    EXPECT_LE(before, seconds);
    EXPECT_LE(seconds * 1000, milliseconds);
    EXPECT_LE(milliseconds, (before + 5) * 1000);
}

TEST(ClockTime, LocalTimeBreaksDownThroughTheTimeZone) {
    ::setenv("TZ", "UTC-2", 1);
    ::tzset();
    LocalTime local = ClockTime::ToLocalTime(1714566896);
    ::unsetenv("TZ");
    ::tzset();
    EXPECT_EQ(local.year, 2024);
    EXPECT_EQ(local.month, 5);
    EXPECT_EQ(local.day, 1);
    EXPECT_EQ(local.hour, 14);
    EXPECT_EQ(local.minute, 34);
    EXPECT_EQ(local.second, 56);
    EXPECT_EQ(local.weekday, 3);
    EXPECT_EQ(local.dayOfYear, 121);
    EXPECT_EQ(local.utcOffsetMinutes, 120);
}

} // namespace
} // namespace engine
