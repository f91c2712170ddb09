/*
 * Converts between tick-based spans, millisecond counts and a short text such as "2h 5m". Writing
 * breaks the span into units from days down to milliseconds; reading searches the text once for
 * each unit and adds up what it finds. Millisecond counts pass a range check in ToTimeSpan before
 * they become ticks. Fractions of a millisecond do not survive the trip through text.
 */
#include "foundation/text/time_span_extensions.h"

#include <cctype>
#include <limits>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/number_format.h"

namespace octolane {

using std::chrono::days;
using std::chrono::duration_cast;
using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

namespace {

// One millisecond is 10,000 ticks, so this is the largest count whose ticks still fit in 64 bits.
constexpr int64_t LargestMilliseconds = std::numeric_limits<int64_t>::max() / 10'000;

// The number written just before the unit at `at`, over digits and white space; 0 when there is none.
int64_t NumberBefore(std::string_view text, size_t at) {
    // Walks back from the unit until something other than a digit or blank. For the "h" in "1d 2h"
    // it stops after the "d", leaving " 2" to be trimmed.
    size_t start = at;
    while (start > 0 && (std::isdigit(static_cast<unsigned char>(text[start - 1])) ||
                         std::isspace(static_cast<unsigned char>(text[start - 1]))))
        --start;
    std::string_view stretch = text.substr(start, at - start);
    while (!stretch.empty() && std::isspace(static_cast<unsigned char>(stretch.front())))
        stretch.remove_prefix(1);
    while (!stretch.empty() && std::isspace(static_cast<unsigned char>(stretch.back())))
        stretch.remove_suffix(1);
    return engine::ParseInt64(stretch).value_or(0);
}

int64_t UnitValue(std::string_view text, std::string_view unit) {
    for (size_t at = text.find(unit); at != std::string_view::npos; at = text.find(unit, at + 1)) {
        // In "4s 005ms" the search for "m" meets the one in "ms"; without this test the text would
        // read as 5 minutes. The "s" of "ms" needs no such test: an "m" stands before it, so
        // NumberBefore finds no digits and gives 0.
        bool isMillisecondM = unit == "m" && at + 1 < text.size() && text[at + 1] == 's';
        if (!isMillisecondM) return NumberBefore(text, at);
    }
    return 0;
}

} // namespace

std::string TimeSpanExtensions::ToShortString(TimeSpan span) {
    if (span.count() == 0) return "0";
    std::vector<std::string> parts;
    auto add = [&](int64_t value, std::string_view unit, bool padded = false) {
        if (value > 0) parts.push_back(padded ? fmt::format("{:03}{}", value, unit) : fmt::format("{}{}", value, unit));
    };
    add(duration_cast<days>(span).count(), "d");
    // The cast gives the total in the unit, and the remainder drops what larger units already
    // show. For 93,784,005 ms the total is 26 hours, of which 2 remain beside 1 day; the whole
    // text is "1d 2h 3m 4s 005ms".
    add(duration_cast<hours>(span).count() % 24, "h");
    add(duration_cast<minutes>(span).count() % 60, "m");
    add(duration_cast<seconds>(span).count() % 60, "s");
    add(duration_cast<milliseconds>(span).count() % 1000, "ms", true);
    return fmt::format("{}", fmt::join(parts, " "));
}

TimeSpan TimeSpanExtensions::FromShortString(std::string_view text) {
    // Each unit is looked up on its own, and its first occurrence counts: "1h 2h" is one hour.
    return days(UnitValue(text, "d")) + hours(UnitValue(text, "h")) + minutes(UnitValue(text, "m")) +
           seconds(UnitValue(text, "s")) + milliseconds(UnitValue(text, "ms"));
}

int64_t TimeSpanExtensions::ToPreciseTotalMilliseconds(TimeSpan span) {
    return duration_cast<milliseconds>(span).count();
}

TimeSpan TimeSpanExtensions::ToTimeSpan(int64_t durationInMs) {
    // Checked before the conversion, because multiplying up to ticks would overflow a signed
    // integer without any error.
    if (durationInMs > LargestMilliseconds || durationInMs < -LargestMilliseconds)
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    return milliseconds(durationInMs);
}

std::string TimeSpanExtensions::ToTimeSpanShortString(int64_t durationInMs) {
    if (durationInMs == 0) return "0";
    // Handled here because ToShortString would give an empty text. The -1 that GetTimeElapsedSince
    // returns for an unset moment therefore shows as "(undefined)".
    if (durationInMs < 0) return "(undefined)";
    return ToShortString(ToTimeSpan(durationInMs));
}

int64_t DateTimeExtensions::GetTimeElapsedSince(DateTime time) {
    // The clock's epoch doubles as the unset mark. A moment ahead of the clock gives a negative
    // count too.
    if (time == DateTime{}) return -1;
    // Both instants are UTC; the difference goes to milliseconds without passing through ticks.
    return duration_cast<milliseconds>(std::chrono::system_clock::now() - time).count();
}

} // namespace octolane
