#pragma once

#include <functional>

#include "app/routines/coroutine_timer.h"
#include "engine/math/curve.h"

namespace octolane {

/// Routines that play time and curves into callbacks; the caller starts them on a component.
namespace CoroutineUtil {

engine::Routine TimerCoroutine(float duration, std::function<void(CoroutineTimer&)> action,
                               UpdateFrequency updateFrequency = UpdateFrequency::Update);

/// Plays the curve over the span of its keys (times timeFactor), calling onUpdate with its value at the normalised
/// time 0 to 1; a curve whose keys span no time plays nothing.
engine::Routine CurveCoroutine(engine::Curve curve, std::function<void(float)> onUpdate,
                               UpdateFrequency updateFrequency = UpdateFrequency::Update, float timeFactor = 1);

} // namespace CoroutineUtil
} // namespace octolane
