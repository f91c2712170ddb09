#include "app/time/tickstamp.h"

#include <cmath>

#include "engine/core/time.h"

namespace octolane {

constexpr int64_t MillisecondsPerSecond = 1000;
constexpr int64_t MicrosecondsPerSecond = 1'000'000;

int64_t TickstampSpan::Convert(int64_t ticks, int64_t unitsPerSecond, int64_t frequency) {
    // Whole seconds and the rest apart: ticks × units alone overflows after 2.5 hours of nanoseconds.
    int64_t seconds = ticks / frequency;
    int64_t rest = ticks % frequency;
    return seconds * unitsPerSecond + rest * unitsPerSecond / frequency;
}

int64_t TickstampSpan::ToMilliseconds() const { return Convert(ticks, MillisecondsPerSecond, Tickstamp::Frequency); }

int64_t TickstampSpan::ToMicroseconds() const { return Convert(ticks, MicrosecondsPerSecond, Tickstamp::Frequency); }

// The engine's real-time clock, which the host drives from the machine's monotonic clock and tests drive by hand. One
// tick is added so that the run's first instant is not the reading that means none.
Tickstamp Tickstamp::Now() {
    double seconds = engine::Time::RealSinceStart();
    return {static_cast<int64_t>(std::llround(seconds * static_cast<double>(Frequency))) + 1};
}

TickstampSpan Tickstamp::ElapsedSince() const { return IsValid() ? Now() - *this : TickstampSpan::Invalid; }

int64_t Tickstamp::ElapsedMillisecondsSince() const {
    if (!IsValid()) return -1;
    return ElapsedSince().ToMilliseconds();
}

} // namespace octolane
