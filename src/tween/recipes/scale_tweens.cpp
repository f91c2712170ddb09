/*
 * Starts scale tweens from designer records: uniform, per-axis, ranged, there-and-back, two-legged
 * and jelly. Most compute their end scale from the target first, then make any opening jump, then
 * start a chain or tween that they hold. The order matters because relative ends and return scales
 * are read from the live transform. Records whose completion callbacks capture this must outlive
 * their tweens, which is why those take a separate owner.
 */
#include "tween/recipes/scale_tweens.h"

#include "engine/core/reflection.h"
#include "engine/math/mathf.h"
#include "engine/tweening/tween_engine.h"
#include "tween/extensions/motion_recipes.h"

namespace octolane {
namespace {

using engine::Vector3;

engine::TweenHandle ScaleTo(engine::Transform& target, Vector3 scale, float duration, EaseType ease) {
    return engine::TweenEngine::To(target, duration, engine::TweenConfig().Scale(scale).SetEase(ease));
}

Vector3 Uniform(float scale) { return {scale, scale, scale}; }

} // namespace

engine::TweenChain ScaleTweenParameters::CreateAndStartTween(engine::Transform& target, float factor) const {
    // The base is read before the jump below, or a relative end would be measured from scaleFrom.
    // At a present scale of 2, a relative scaleTo of 1.5 ends at 3, an absolute one at 1.5. The
    // factor affects the end but not scaleFrom.
    Vector3 base = isRelative ? target.LocalScale() : Vector3::One();
    Vector3 end = base * (scaleTo * factor);
    if (setScaleFrom) target.SetLocalScale(base * scaleFrom);
    engine::TweenChain chain;
    chain.SetOwner(target);
    if (duration > 0) chain.Insert(delay, ScaleTo(target, end, duration, ease));
    return TweenExtensions::start(chain);
}

// A relative restart measures from whatever scale the target has at that moment, not from where
// the earlier run began.
engine::TweenHandle ScaleTween::Start(engine::Transform& target, float factor) {
    engine::TweenEngine::Destroy(tween);
    tween = CreateAndStartTween(target, factor);
    return tween;
}

void ScaleBounceTween::Start(engine::EngineObject& owner, engine::Transform& target, float finalScale) {
    if (bounceIn.setScaleFrom) target.SetLocalScale(Uniform(bounceIn.scaleFrom));
    // Overwrites the record's own scaleTo at each start, so a value configured there does not
    // survive.
    bounceOut.scaleTo = finalScale > 0 ? finalScale : target.LocalScale().x;
    engine::Ref<engine::Transform> scaled = target;
    // The callback uses this record, so the first leg is tied to the owner that keeps it. The
    // target is held by Ref because it may vanish before the second leg.
    bounceIn.Start(target).SetOwner(owner).SetOnComplete([this, scaled](const engine::TweenHandle&) {
        if (scaled) bounceOut.Start(*scaled);
    });
}

void ScaleBounceTween::Destroy() {
    bounceIn.Destroy();
    bounceOut.Destroy();
}

engine::TweenHandle ScaleInOutTween::Start(engine::Transform& target, float factor) {
    Destroy();
    initialScale = target.LocalScale();
    // The factor blends the peak from no change towards scaleFactor: 1.5 at a factor of 0.5 peaks
    // at 1.25, and a factor of 0 stays at 1.
    float peak = engine::Mathf::Lerp(1.0f, scaleFactor, factor);
    engine::TweenChain chain;
    chain.SetOwner(target);
    chain.Insert(delay, ScaleTo(target, initialScale * peak, scaleInDuration, scaleInEase));
    // The return is placed by absolute time in the chain: delay 0.1, scale-in 0.25 and pause 0.2
    // start it at 0.55.
    if (scaleOutDuration > 0)
        chain.Insert(delay + scaleInDuration + pause, ScaleTo(target, initialScale, scaleOutDuration, scaleOutEase));
    tween = TweenExtensions::start(chain);
    return tween;
}

engine::TweenHandle ScaleRangeTweenParameters::CreateAndStartTween(engine::Transform& target) const {
    float fromValue, toValue;
    // Must run before the scale is set, since one end may be the present x. With direction From, x
    // at 2 and 0.5 drawn, the target jumps to 0.5 and returns to 2; the jump does not wait for the
    // delay.
    GetFromAndToValue([&target] { return target.LocalScale().x; }, fromValue, toValue);
    target.SetLocalScale(Uniform(fromValue));
    float drawnDuration = duration.Value();
    float drawnDelay = delay.Value();
    return TweenExtensions::delays(ScaleTo(target, Uniform(toValue), drawnDuration, ease), drawnDelay);
}

engine::TweenHandle NonUniformScaleTween::Start(engine::EngineObject& owner, engine::Transform& target, float factor) {
    Destroy();
    // The end is fixed before the jump changes the scale. Relative values multiply per axis: (2,
    // 1, 1) by (1, 3, 1) gives (2, 3, 1).
    Vector3 end = isRelative ? Vector3::Scale(target.LocalScale(), scaleTo) : scaleTo;
    if (factor != 1) end = end * factor;
    if (setScaleFrom) target.SetLocalScale(isRelative ? Vector3::Scale(scaleFrom, target.LocalScale()) : scaleFrom);
    engine::TweenChain chain;
    chain.SetOwner(owner);
    if (duration > 0) chain.Insert(delay, ScaleTo(target, end, duration, ease));
    // Clears the handle on completion so the record no longer refers to a finished chain. This
    // captures the record, hence the chain's owner is its keeper and not the target.
    chain.SetOnComplete([this](const engine::TweenHandle&) { tween = {}; });
    tween = TweenExtensions::start(chain);
    return tween;
}

engine::TweenChain JellyTweenParameters::CreateAndStartTween(engine::Transform& target, float /*factor*/) const {
    return TweenExtensions::AnimateJelly(target, duration, targetScale, repeatCount, ease, scalePattern, scaleAtEnd);
}

engine::TweenHandle JellyTween::Start(engine::Transform& target, float factor) {
    engine::TweenEngine::Destroy(tween);
    tween = CreateAndStartTween(target, factor);
    return tween;
}

REFLECT_STRUCT(ScaleTween) { FIELDS(delay, duration, ease, setScaleFrom, scaleFrom, scaleTo, isRelative); }
REFLECT_STRUCT(ScaleBounceTween) { FIELDS(bounceIn, bounceOut); }
// The handle and initialScale are left out of the fields because Start fills them at run time.
REFLECT_STRUCT(ScaleInOutTween) {
    FIELDS(delay, scaleFactor, scaleInDuration, scaleInEase, pause, scaleOutDuration, scaleOutEase);
}
REFLECT_STRUCT(ScaleRangeTweenParameters) { FIELDS(delay, duration, ease, direction, from, to); }
REFLECT_STRUCT(NonUniformScaleTween) { FIELDS(delay, duration, setScaleFrom, scaleFrom, scaleTo, isRelative, ease); }
REFLECT_STRUCT(JellyTween) { FIELDS(delay, duration, ease, targetScale, repeatCount, scalePattern, scaleAtEnd); }

} // namespace octolane
