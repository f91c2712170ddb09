/*
 * Registers the tween enums with reflection, listing each one's values in their declared order.
 */
#include "engine/tweening/tween_types.h"

#include "engine/core/reflection.h"

namespace engine {

REFLECT_ENUM(TweenState, Running, Paused, Complete, Destroyed)
REFLECT_ENUM(TweenLoopType, Loop, PingPong)
REFLECT_ENUM(TweenUpdateType, Update, LateUpdate, FixedUpdate, TimeScaleIndependentUpdate)

} // namespace engine
