#pragma once

#include "engine/tweening/tween_handle.h"

namespace octolane::TweenUtils {

/// A registered tween of that many seconds that changes nothing: a handle to return where nothing moves, and a pure
/// timer. It belongs to no object, so no lookup of an object's tweens finds it. Unlike the engine's shared empty
/// tween it is a fresh handle each time, which runs and completes.
engine::TweenHandle createEmptyTween(float duration);

} // namespace octolane::TweenUtils
