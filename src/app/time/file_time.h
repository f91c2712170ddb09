#pragma once

#include <cstdint>

namespace octolane {

/// Wall-clock instants as file times: 100-nanosecond intervals since 1601-01-01 00:00 UTC. They are UTC throughout,
/// so a change of daylight time or of time zone moves no instant.
namespace FileTime {

constexpr int64_t TicksPerMillisecond = 10'000;

/// The current wall-clock time.
int64_t Now();
int64_t FromUnixMilliseconds(int64_t milliseconds);
/// Whole milliseconds from the instant to now.
int64_t MillisecondsSince(int64_t fileTime);

/// Stops this run's wall clock at the given instant (milliseconds since 1970 UTC); from then on it moves only by
/// ShiftClock. Tests use the two to stand for time spent away.
void SetClock(int64_t unixMilliseconds);
/// Moves this run's wall clock on by the given milliseconds, as when the device's clock is set forward.
void ShiftClock(int64_t milliseconds);

} // namespace FileTime
} // namespace octolane
