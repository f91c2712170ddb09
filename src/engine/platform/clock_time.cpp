#include "engine/platform/clock_time.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

namespace engine::ClockTime {
namespace {

constexpr int64_t MillisecondsPerSecond = 1000;
constexpr int SecondsPerMinute = 60;

} // namespace

int64_t UtcNowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t UtcNowSeconds() { return UtcNowMilliseconds() / MillisecondsPerSecond; }

LocalTime ToLocalTime(int64_t utcSeconds) {
    std::time_t time = static_cast<std::time_t>(utcSeconds);
    std::tm parts{};
    if (!::localtime_r(&time, &parts)) return {};
    return {.year = parts.tm_year + 1900,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = parts.tm_sec,
            .weekday = parts.tm_wday,
            .dayOfYear = parts.tm_yday,
            .utcOffsetMinutes = static_cast<int>(parts.tm_gmtoff / SecondsPerMinute)};
}

// Worked out by the calendar rather than gmtime, so that instants before 1970 come out right as well.
std::string Iso8601(int64_t utcMilliseconds) {
    using namespace std::chrono;
    sys_time<milliseconds> instant{milliseconds(utcMilliseconds)};
    sys_days day = floor<days>(instant);
    year_month_day date{day};
    hh_mm_ss clock{floor<milliseconds>(instant - day)};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

} // namespace engine::ClockTime
