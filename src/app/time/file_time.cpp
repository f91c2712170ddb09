#include "app/time/file_time.h"

#include "engine/core/run.h"
#include "engine/platform/clock_time.h"

namespace octolane {
namespace {

/// Milliseconds from 1601-01-01 to 1970-01-01.
constexpr int64_t UnixEpochInMilliseconds = 11'644'473'600'000;

struct Shift {
    int64_t milliseconds = 0;
};
engine::RunLocal<Shift> shift;

} // namespace

int64_t FileTime::FromUnixMilliseconds(int64_t milliseconds) {
    return (milliseconds + UnixEpochInMilliseconds) * TicksPerMillisecond;
}

int64_t FileTime::Now() { return FromUnixMilliseconds(engine::ClockTime::UtcNowMilliseconds() + shift->milliseconds); }

int64_t FileTime::MillisecondsSince(int64_t fileTime) { return (Now() - fileTime) / TicksPerMillisecond; }

void FileTime::ShiftClock(int64_t milliseconds) { shift->milliseconds += milliseconds; }

} // namespace octolane
