/*
 * Runs a callback at each frame or physics step while a timer counts toward its duration. Start
 * builds the timer, and Run, the coroutine, owns it and passes it to the callback by reference, so
 * that reference must not be kept after the routine ends.
 */
#include "app/routines/coroutine_timer.h"

#include <algorithm>

#include "engine/core/reflection.h"
#include "engine/core/time.h"

namespace octolane {

engine::WaitFor NextStep(UpdateFrequency updateFrequency) {
    return updateFrequency == UpdateFrequency::FixedUpdate ? engine::NextPhysicsStep() : engine::NextFrame();
}

CoroutineTimer::CoroutineTimer(float duration, UpdateFrequency updateFrequency)
    : timeAtStart(static_cast<float>(engine::Time::Elapsed())), duration(duration), updateFrequency(updateFrequency) {}

float CoroutineTimer::Elapsed01() const { return std::clamp(elapsed / duration, 0.0f, 1.0f); }

engine::Routine CoroutineTimer::Start(float duration, std::function<void(CoroutineTimer&)> action,
                                      UpdateFrequency updateFrequency) {
    return Run(CoroutineTimer(duration, updateFrequency), std::move(action));
}

engine::Routine CoroutineTimer::Run(CoroutineTimer timer, std::function<void(CoroutineTimer&)> action) {
    // With a duration of 0 the action is not called at all.
    if (timer.duration == 0) co_return;
    action(timer);
    while (timer.elapsed < timer.duration) {
        co_await NextStep(timer.updateFrequency);
        float previous = timer.elapsed;
        // The cap makes the last call see exactly the duration, which also ends the loop. With
        // duration 1 and steps at 0.4, 0.9 and 1.3 seconds, elapsed is 0.4, 0.9, 1 and deltaTime
        // 0.4, 0.5, 0.1.
        timer.elapsed = std::min(static_cast<float>(engine::Time::Elapsed()) - timer.timeAtStart, timer.duration);
        timer.deltaTime = timer.elapsed - previous;
        action(timer);
    }
}

REFLECT_ENUM(UpdateFrequency, Update, FixedUpdate);

} // namespace octolane
