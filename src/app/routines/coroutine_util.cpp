/*
 * Plays timers and curves into callbacks as routines. The timer is passed on to CoroutineTimer,
 * while the curve routine adds up step times itself so that it can scale them.
 */
#include "app/routines/coroutine_util.h"

#include <algorithm>

#include "engine/core/time.h"

namespace octolane {

engine::Routine CoroutineUtil::TimerCoroutine(float duration, std::function<void(CoroutineTimer&)> action,
                                              UpdateFrequency updateFrequency) {
    return CoroutineTimer::Start(duration, std::move(action), updateFrequency);
}

engine::Routine CoroutineUtil::CurveCoroutine(engine::Curve curve, std::function<void(float)> onUpdate,
                                              UpdateFrequency updateFrequency, float timeFactor) {
    auto keys = curve.Keys();
    // Keys at 1 and 3 seconds give a duration of 2; fewer than two keys give 0, and the routine
    // ends without a call.
    float duration = keys.size() > 1 ? keys.back().time - keys.front().time : 0;
    if (duration == 0) co_return;
    onUpdate(curve.Evaluate(0));
    float elapsed = 0;
    while (elapsed < duration) {
        co_await NextStep(updateFrequency);
        float step = static_cast<float>(updateFrequency == UpdateFrequency::FixedUpdate ? engine::Time::FixedDelta()
                                                                                        : engine::Time::Delta());
        // Dividing stretches the play time: with timeFactor 2, a step of 0.1 counts as 0.05. The
        // clamp below makes the final call use exactly 1 even when the last step overshoots.
        elapsed += step / timeFactor;
        onUpdate(curve.Evaluate(std::clamp(elapsed / duration, 0.0f, 1.0f)));
    }
}

} // namespace octolane
