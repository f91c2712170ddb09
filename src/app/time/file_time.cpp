/*
 * Computes file times from the platform's UTC clock or, after SetClock, from a frozen instant,
 * with the shift added in both cases. The sum stays in Unix milliseconds until
 * FromUnixMilliseconds converts it.
 */
#include "app/time/file_time.h"

#include <optional>

#include "engine/core/run.h"
#include "engine/platform/clock_time.h"

namespace octolane {
namespace {

/// Milliseconds from 1601-01-01 to 1970-01-01.
constexpr int64_t UnixEpochInMilliseconds = 11'644'473'600'000;

struct Setting {
    std::optional<int64_t> frozenAt; ///< Milliseconds since 1970; empty while the clock runs.
    int64_t shift = 0;               ///< Milliseconds.
};
engine::RunLocal<Setting> setting;

} // namespace

int64_t FileTime::FromUnixMilliseconds(int64_t milliseconds) {
    // The epoch is added before scaling, so Unix millisecond 0 becomes 116,444,736,000,000,000
    // ticks.
    return (milliseconds + UnixEpochInMilliseconds) * TicksPerMillisecond;
}

int64_t FileTime::Now() {
    Setting& s = *setting;
    return FromUnixMilliseconds(s.frozenAt.value_or(engine::ClockTime::UtcNowMilliseconds()) + s.shift);
}

int64_t FileTime::MillisecondsSince(int64_t fileTime) { return (Now() - fileTime) / TicksPerMillisecond; }

void FileTime::SetClock(int64_t unixMilliseconds) {
    setting->frozenAt = unixMilliseconds;
    // Dropping earlier shifts makes Now return exactly the given instant.
    setting->shift = 0;
}

void FileTime::ShiftClock(int64_t milliseconds) { setting->shift += milliseconds; }

} // namespace octolane
