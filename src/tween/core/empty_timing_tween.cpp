#include "tween/core/empty_timing_tween.h"

#include "engine/tweening/tween_engine.h"

namespace octolane::TweenUtils {

engine::TweenHandle createEmptyTween(float duration) {
    return engine::TweenEngine::Untargeted(duration, engine::TweenConfig().Empty());
}

} // namespace octolane::TweenUtils
