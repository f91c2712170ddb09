#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/singletons/scene_singleton.h"
#include "app/time/tickstamp.h"

namespace octolane {

/// Usage bookkeeping of the application: a stack of named activities, whose top is the current one, and named
/// periods with real-time stamps and the game time that passed while they ran. The state is class-wide; the
/// component only adds each frame's game time to the running periods.
class ActivityManager : public SceneSingleton<ActivityManager> {
public:
    /// One named period.
    struct Period {
        std::string name;
        Tickstamp startTickstamp;
        Tickstamp stopTickstamp; ///< Not meaningful while it runs.
        int64_t duration = 0;    ///< Milliseconds of game time accumulated while it ran.

        int64_t realDuration() const { return (stopTickstamp - startTickstamp).ToMilliseconds(); }
        int64_t realDurationUntilNow() const { return startTickstamp.ElapsedMillisecondsSince(); }
    };

    static std::string CurrentActivity();
    static void StartActivity(std::string_view activity);
    /// Pops the top activity, whatever the name given; nothing when the stack is empty.
    static void StopActivity(std::string_view activity);

    static void StartPeriod(std::string_view period);
    static void StopPeriod(std::string_view period);
    static bool IsPeriodKnown(std::string_view period);
    static bool IsPeriodRunning(std::string_view period);
    /// Milliseconds of game time; 0 for an unknown period.
    static int64_t GetPeriodAppDuration(std::string_view period);
    /// Milliseconds of real time; 0 for an unknown period.
    static int64_t GetPeriodRealDuration(std::string_view period);

    void OnFrame() override;
};

} // namespace octolane
