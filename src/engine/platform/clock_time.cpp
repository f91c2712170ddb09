/*
 * Counts from the system clock, so the result can jump when that is adjusted.
 */
#include "engine/platform/clock_time.h"

#include <chrono>

namespace engine::ClockTime {

int64_t UtcNowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace engine::ClockTime
