#pragma once

#include <cstdint>

#include "app/singletons/singleton.h"
#include "app/time/tickstamp.h"

namespace octolane {

/// Sets the game's time scale as the run begins and measures real time from that moment, apart from scaled game time
/// and from the wall clock.
class TimeManager : public Singleton<TimeManager> {
public:
    /// A reading of the monotonic counter.
    static Tickstamp Now() { return Tickstamp::Now(); }

    /// Milliseconds of real time since the manager woke.
    int64_t realTimeSinceAwake() const;
    /// Milliseconds of real time since the application started.
    int64_t realTimeSinceStartup() const { return realTimeSinceAwake() + startupDuration; }
    /// Milliseconds from the application's start to the manager's wake-up.
    int64_t StartupDuration() const { return startupDuration; }

    void OnWake() override;

    float timeScaleAtStart = 1; ///< Time scale applied when the manager wakes.

private:
    Tickstamp timer;          ///< Start of the stopwatch; none until the manager wakes.
    Tickstamp awakeTimestamp; ///< Reading taken when the manager woke.
    int64_t startupDuration = 0;
};

} // namespace octolane
