#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "engine/tweening/tween_handle.h"
#include "foundation/random/value_ranges.h"
#include "tween/records/range_tween_parameters.h"
#include "tween/records/tween_parameters.h"

namespace octolane {

/// A designer's uniform scale of a transform, absolute or relative to its present scale, times a strength factor.
struct ScaleTweenParameters : BaseTweenParameters {
    bool setScaleFrom = false; ///< Jump to scaleFrom first.
    float scaleFrom = 0.0f;
    float scaleTo = 1.0f;
    bool isRelative = false;

    /// A started chain, empty (changing nothing beyond the jump) when there is no duration.
    engine::TweenChain CreateAndStartTween(engine::Transform& target, float factor = 1.0f) const;
};

struct ScaleTween : ScaleTweenParameters, HeldTween {
    engine::TweenHandle Start(engine::Transform& target, float factor = 1.0f);
};

/// Scales by one record, then to a final scale by another; both are set per scene.
struct ScaleBounceTween {
    /// A finalScale of 0 or less means the target's scale x now. The owner keeps the record; the legs end with it.
    void Start(engine::EngineObject& owner, engine::Transform& target, float finalScale = 0.0f);
    bool IsRunning() const { return bounceIn.IsRunning() || bounceOut.IsRunning(); }
    void Destroy();

    ScaleTween bounceIn;
    ScaleTween bounceOut;
};

/// Grows or shrinks by a factor and comes back.
struct ScaleInOutTween {
    float delay = 0.0f;            ///< Seconds.
    float scaleFactor = 1.0f;      ///< Peak scale at a strength of 1.
    float scaleInDuration = 0.25f; ///< Seconds.
    EaseType scaleInEase = EaseType::Linear;
    float pause = 0.0f;            ///< Seconds at the peak.
    float scaleOutDuration = 0.5f; ///< Seconds; 0 stays at the peak.
    EaseType scaleOutEase = EaseType::Linear;

    engine::TweenHandle Start(engine::Transform& target, float factor = 1.0f);
    void Destroy() { engine::TweenEngine::Destroy(tween); }
    bool IsRunning() const { return tween.IsRunning(); }

    engine::TweenHandle tween;
    engine::Vector3 initialScale = engine::Vector3::One();
};

/// A uniform scale between values drawn from ranges; the target becomes uniform at once.
struct ScaleRangeTweenParameters : RangeTweenParameters<float, FloatRange> {
    engine::TweenHandle CreateAndStartTween(engine::Transform& target) const;
};

/// A per-axis scale, absolute or relative, times a strength factor.
struct NonUniformScaleTween {
    float delay = 0.0f;     ///< Seconds.
    float duration = 0.25f; ///< Seconds.
    bool setScaleFrom = false;
    engine::Vector3 scaleFrom;
    engine::Vector3 scaleTo = engine::Vector3::One();
    bool isRelative = false;
    EaseType ease = EaseType::Linear;

    /// The owner keeps the record: the chain ends with it, and forgets itself when done.
    engine::TweenHandle Start(engine::EngineObject& owner, engine::Transform& target, float factor = 1.0f);
    void Destroy() { engine::TweenEngine::Destroy(tween); }
    bool IsRunning() const { return tween.IsRunning(); }

    engine::TweenHandle tween;
};

/// Squash and stretch by the jelly recipe, its duration the whole length. Neither the delay nor the factor is used.
struct JellyTweenParameters : BaseTweenParameters {
    float targetScale = 1.0f;
    int repeatCount = 1;
    engine::Vector3 scalePattern; ///< Zero: x against y.
    engine::Vector3 scaleAtEnd;   ///< Zero: the present scale.

    engine::TweenChain CreateAndStartTween(engine::Transform& target, float factor = 1.0f) const;
};

struct JellyTween : JellyTweenParameters, HeldTween {
    engine::TweenHandle Start(engine::Transform& target, float factor = 1.0f);
};

} // namespace octolane
