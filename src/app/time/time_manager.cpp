/*
 * Starts a real-time stopwatch in OnWake and records how long the application had already run, so
 * that realTimeSinceStartup can add the two.
 */
#include "app/time/time_manager.h"

#include "app/scheduling/execution_order.h"
#include "engine/core/time.h"

namespace octolane {

constexpr int32_t TimeManagerPriority = -10000;
constexpr float MillisecondsPerSecond = 1000;

// Before OnWake the timer holds no reading, and subtracting it would give the whole counter value.
int64_t TimeManager::realTimeSinceAwake() const { return timer.IsValid() ? (Now() - timer).ToMilliseconds() : 0; }

void TimeManager::OnWake() {
    engine::Time::SetScale(timeScaleAtStart);
    timer = Now();
    awakeTimestamp = timer;
    startupDuration = static_cast<int64_t>(static_cast<float>(engine::Time::RealSinceStart()) * MillisecondsPerSecond);
}

REFLECT(TimeManager, engine::Component) {
    FIELDS(timeScaleAtStart);
    ExecutionOrderAttribute::Mark(type, TimeManagerPriority);
}

} // namespace octolane
