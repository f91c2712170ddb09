#pragma once

#include <cstdint>

namespace octolane {

/// The difference of two tickstamps; negative means invalid.
struct TickstampSpan {
    int64_t ticks = 0;

    static const TickstampSpan Invalid;

    bool IsValid() const { return ticks >= 0; }
    /// Whole milliseconds, truncated toward zero; exact however long the span.
    int64_t ToMilliseconds() const;
    int64_t ToMicroseconds() const;

    /// Ticks of a counter of the given frequency in whole units of unitsPerSecond, truncated toward zero, without
    /// overflowing the intermediate product.
    static int64_t Convert(int64_t ticks, int64_t unitsPerSecond, int64_t frequency);
};

inline const TickstampSpan TickstampSpan::Invalid{-1};

/// A reading of the monotonic real-time counter; 0 means that no reading was taken.
struct Tickstamp {
    int64_t tickstamp = 0;

    static const Tickstamp Invalid;
    /// Ticks a second: the counter counts nanoseconds.
    static constexpr int64_t Frequency = 1'000'000'000;

    /// The counter now; never 0.
    static Tickstamp Now();

    bool IsValid() const { return tickstamp != 0; }
    /// Milliseconds since this reading; -1 when it is not valid, and then no counter is read.
    int64_t ElapsedMillisecondsSince() const;

    friend TickstampSpan operator-(Tickstamp a, Tickstamp b) { return {a.tickstamp - b.tickstamp}; }
    friend bool operator==(Tickstamp, Tickstamp) = default;

private:
    TickstampSpan ElapsedSince() const;
};

inline const Tickstamp Tickstamp::Invalid{0};

} // namespace octolane
