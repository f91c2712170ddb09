#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace octolane {

/// A signed count of 100-nanosecond ticks.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
/// A moment of the wall clock; the default value means "not set".
using DateTime = std::chrono::system_clock::time_point;

/// The short text form of durations and millisecond counts.
namespace TimeSpanExtensions {

/// "1d 2h 3m 4s 005ms", the parts above zero only; "0" for no time; empty for a negative span.
std::string ToShortString(TimeSpan span);
/// Reads the short form back; a missing or unreadable unit counts 0.
TimeSpan FromShortString(std::string_view shortString);
/// Whole milliseconds, fractions dropped toward zero.
int64_t ToPreciseTotalMilliseconds(TimeSpan span);
/// Throws std::overflow_error beyond the span's range.
TimeSpan ToTimeSpan(int64_t durationInMs);
/// "0" for 0, "(undefined)" below it, else the short form.
std::string ToTimeSpanShortString(int64_t durationInMs);

} // namespace TimeSpanExtensions

namespace DateTimeExtensions {
/// Milliseconds from the moment to now, as instants, so that a change of daylight time adds nothing; -1 when unset.
int64_t GetTimeElapsedSince(DateTime time);
} // namespace DateTimeExtensions

} // namespace octolane
