#pragma once

#include <functional>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace octolane {

/// Delayed actions, activation shortcuts and safe stops of routines, on components.
namespace BehaviourExtensions {

/// Calls the action after the seconds of real time, in a routine of the component; with 0 seconds at once, and then
/// no routine is started.
engine::RoutineHandle WaitAndDo(engine::Component& self, float duration, std::function<void()> action);
engine::RoutineHandle WaitNextFrameAndDo(engine::Component& self, std::function<void()> action);
/// Switches the component's object on or off.
void SetActive(engine::Component& self, bool isActive = true);
void SetInactive(engine::Component& self);
/// Stops the routine of the handle, if it holds one, and empties the handle.
void StopCoroutine(engine::Component& self, engine::RoutineHandle& handle);

} // namespace BehaviourExtensions

namespace CoroutineExtensions {

/// Stops the routine that the handle holds, starts the new one on the component and keeps its handle.
engine::RoutineHandle StopAndStartCoroutine(engine::Component& behaviour, engine::RoutineHandle& handle,
                                            engine::Routine routine);

} // namespace CoroutineExtensions

namespace TimeUtil {

/// True, and the time moved to now, once the duration has passed since the time (seconds of scaled game time).
bool IsTimeElapsedSinceIsGEqual(float& time, float duration);

} // namespace TimeUtil
} // namespace octolane
