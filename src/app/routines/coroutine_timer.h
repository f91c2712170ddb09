#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/routine.h"

namespace octolane {

/// How a timed routine waits between its steps.
enum class UpdateFrequency : int32_t {
    Update = 0,      ///< Once a frame, after the frame callbacks.
    FixedUpdate = 1, ///< Once a physics step, after the step callbacks.
};

/// Time counted by a routine toward a duration, reported to a callback at every step.
class CoroutineTimer {
public:
    CoroutineTimer(float duration, UpdateFrequency updateFrequency);

    /// A routine, for the caller to start on a component, that calls the action at once with nothing elapsed and
    /// then at every step until the duration is reached; time counts from this call.
    static engine::Routine Start(float duration, std::function<void(CoroutineTimer&)> action,
                                 UpdateFrequency updateFrequency = UpdateFrequency::Update);

    float Elapsed() const { return elapsed; }
    float Duration() const { return duration; }
    float DeltaTime() const { return deltaTime; }
    UpdateFrequency GetUpdateFrequency() const { return updateFrequency; }
    float Elapsed01() const;

private:
    static engine::Routine Run(CoroutineTimer timer, std::function<void(CoroutineTimer&)> action);

    float timeAtStart = 0; ///< Scaled game time at construction, in seconds.
    float elapsed = 0;     ///< Seconds, never more than the duration.
    float duration = 0;    ///< Seconds.
    float deltaTime = 0;   ///< Growth of Elapsed at the last step, in seconds.
    UpdateFrequency updateFrequency = UpdateFrequency::Update;
};

/// The wait of one step of the given frequency.
engine::WaitFor NextStep(UpdateFrequency updateFrequency);

} // namespace octolane
