/*
 * Checks that the UTC clock agrees with the system's time.
 */
#include "engine/platform/clock_time.h"

#include <gtest/gtest.h>

#include <ctime>

namespace engine {
namespace {

TEST(ClockTime, NowIsTheSystemsWallClock) {
    // Whole seconds, rounded down, so the lower bound holds; five seconds allow for a slow run.
    int64_t before = static_cast<int64_t>(std::time(nullptr));
    int64_t milliseconds = ClockTime::UtcNowMilliseconds();
    EXPECT_LE(before * 1000, milliseconds);
    EXPECT_LE(milliseconds, (before + 5) * 1000);
}

} // namespace
} // namespace engine
