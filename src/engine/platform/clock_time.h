#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// A moment as the user's clock shows it.
struct LocalTime {
    int year = 1970;
    int month = 1;            ///< 1 to 12.
    int day = 1;              ///< Day of the month, 1 to 31.
    int hour = 0;             ///< 0 to 23.
    int minute = 0;           ///< 0 to 59.
    int second = 0;           ///< 0 to 60 (a leap second).
    int weekday = 4;          ///< Days since Sunday, 0 to 6.
    int dayOfYear = 0;        ///< Days since the first of January, 0 to 365.
    int utcOffsetMinutes = 0; ///< Local time minus UTC.
};

/// Wall-clock time, for stamps and display; frames are timed elsewhere.
namespace ClockTime {

/// Milliseconds since 1970-01-01T00:00:00Z.
int64_t UtcNowMilliseconds();
/// Seconds since 1970-01-01T00:00:00Z.
int64_t UtcNowSeconds();

LocalTime ToLocalTime(int64_t utcSeconds);

/// "2024-05-01T12:34:56.789Z".
std::string Iso8601(int64_t utcMilliseconds);

} // namespace ClockTime
} // namespace engine
