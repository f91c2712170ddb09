#include "tween/extensions/motion_recipes.h"

#include "engine/core/reflection.h"
#include "engine/tweening/tween_engine.h"

namespace octolane::TweenExtensions {
namespace {

using engine::Space;
using engine::TweenConfig;
using engine::TweenEngine;
using engine::Vector3;

const Vector3 DefaultScalePattern{1, -1, 0}; ///< x stretches while y squashes.

engine::TweenHandle ScaleStep(engine::Transform& transform, Vector3 scale, float duration, EaseType ease) {
    return TweenEngine::To(transform, duration, TweenConfig().Scale(scale).SetEase(ease));
}

engine::TweenHandle PositionStep(engine::Transform& transform, Space space, Vector3 position, float duration,
                                 EaseType ease, bool isRelative = false) {
    TweenConfig config;
    if (space == Space::Self)
        config.LocalPosition(position, isRelative);
    else
        config.Position(position, isRelative);
    return TweenEngine::To(transform, duration, config.SetEase(ease));
}

} // namespace

// Records keep the space of their moves; content names it.

engine::TweenChain AnimateJellyInfinite(engine::Transform& transform, float time, float value, EaseType ease) {
    Vector3 scale = transform.LocalScale();
    Vector3 squashed(scale.x - value, scale.y + value, scale.z);
    Vector3 stretched(scale.x + value, scale.y - value, scale.z);
    transform.SetLocalScale(squashed);
    engine::TweenChain chain;
    chain.SetOwner(transform);
    chain.Append(ScaleStep(transform, stretched, time, ease)).Append(ScaleStep(transform, squashed, time, ease));
    chain.SetLoops(-1);
    TweenEngine::Register(chain);
    return chain;
}

engine::TweenChain AnimateJelly(engine::Transform& transform, float totalDuration, float targetScale, int repeatCount,
                                EaseType ease, Vector3 scalePattern, Vector3 scaleAtEnd) {
    Vector3 end = scaleAtEnd == Vector3::Zero() ? transform.LocalScale() : scaleAtEnd;
    Vector3 pattern = scalePattern == Vector3::Zero() ? DefaultScalePattern : scalePattern;
    float step = totalDuration / static_cast<float>(2 * repeatCount + 1);
    float n = static_cast<float>(repeatCount);
    engine::TweenChain chain;
    chain.SetOwner(transform);
    for (int i = repeatCount; i >= 1; --i) {
        float f = static_cast<float>(i) / n;
        float amplitude = (targetScale - 1) * f;
        chain.Append(ScaleStep(transform, Vector3::Scale(end, Vector3::One() + pattern * amplitude), step * f, ease));
        chain.Append(ScaleStep(transform, Vector3::Scale(end, Vector3::One() - pattern * amplitude), step * f, ease));
    }
    chain.Append(ScaleStep(transform, end, step / n, ease));
    TweenEngine::Register(chain);
    return chain;
}

engine::TweenHandle AnimateBounce(engine::Transform& transform, float halfDuration, Vector3 push, Space space,
                                  int bounceCount) {
    engine::TweenHandle tween = PositionStep(transform, space, push, halfDuration * 0.5f, EaseType::Linear, true);
    tween.SetLoops(bounceCount > 0 ? 2 * bounceCount : -1, engine::TweenLoopType::PingPong);
    return tween;
}

engine::TweenChain AnimateElastic(engine::Transform& transform, float duration, Vector3 position, Space space,
                                  int bounceCount, EaseType ease) {
    float stepDuration = duration / static_cast<float>(bounceCount);
    Vector3 start = space == Space::Self ? transform.LocalPosition() : transform.Position();
    Vector3 delta = position - start;
    float sign = 1;
    engine::TweenChain chain;
    chain.SetOwner(transform);
    for (int i = bounceCount; i >= 1; --i) {
        float swing = static_cast<float>(i) / static_cast<float>(bounceCount + 1) * sign;
        chain.Append(PositionStep(transform, space, position + delta * swing, stepDuration, ease));
        sign = -sign;
    }
    chain.Append(PositionStep(transform, space, position, stepDuration, ease));
    TweenEngine::Register(chain);
    return chain;
}

} // namespace octolane::TweenExtensions
