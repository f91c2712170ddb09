/*
 * Moves transforms from designer records: a single move, an out-and-back pair of moves, and a jump
 * with a fall. The two returning records note the target's position at start and aim the way back
 * at it as an absolute position. Restarting therefore has to deal with the interrupted run first,
 * or the new run would take a mid-air position as its resting place. The helpers at the top keep
 * the choice between local and world coordinates in one place.
 */
#include "tween/recipes/translate_tweens.h"

#include "engine/core/reflection.h"
#include "engine/tweening/tween_engine.h"
#include "tween/core/empty_timing_tween.h"

namespace octolane {
namespace {

using engine::TweenConfig;
using engine::Vector3;

Vector3 PositionIn(const engine::Transform& transform, bool isLocal) {
    return isLocal ? transform.LocalPosition() : transform.Position();
}

void PlaceIn(engine::Transform& transform, bool isLocal, Vector3 position) {
    if (isLocal)
        transform.SetLocalPosition(position);
    else
        transform.SetPosition(position);
}

engine::TweenHandle MoveTween(engine::Transform& transform, bool isLocal, bool isFrom, Vector3 position, float duration,
                              bool isRelative = false) {
    TweenConfig config;
    if (isLocal)
        config.LocalPosition(position, isRelative);
    else
        config.Position(position, isRelative);
    return isFrom ? engine::TweenEngine::From(transform, duration, config)
                  : engine::TweenEngine::To(transform, duration, config);
}

} // namespace

engine::TweenHandle TranslateTweenParameters::CreateAndStartTween(engine::Transform& target) const {
    // The zero-length timer still takes the delay and ease, so callers can chain on the handle in
    // both cases.
    engine::TweenHandle tween = duration != 0 ? MoveTween(target, isLocal, isFrom, position, duration, isRelative)
                                              : TweenUtils::createEmptyTween(0);
    return TweenExtensions::eases(TweenExtensions::delays(tween, delay), ease);
}

engine::TweenHandle TranslateTween::Start(engine::Transform& target) {
    // Complete must precede Destroy, which would leave no running move to finish. With
    // completeOnStop, a relative move of 1 begun at 0 lands on 1 when interrupted, and the next
    // one ends at 2.
    Complete();
    Destroy();
    tween = CreateAndStartTween(target);
    return tween;
}

void TranslateTween::Complete() {
    if (completeOnStop && IsRunning()) tween.Complete();
}

TranslateBounceTween::TranslateBounceTween() {
    bounceIn.isRelative = true;
    bounceIn.position = {0, 1, 0};
    bounceIn.ease = EaseType::QuadOut;
    bounceOut.isRelative = true;
    // This offset lasts until the first Start, which replaces it with a measured absolute
    // position.
    bounceOut.position = {0, -1, 0};
    bounceOut.ease = EaseType::QuadIn;
}

void TranslateBounceTween::Start(engine::EngineObject& owner, engine::Transform& newTarget) {
    // While a bounce runs, bounceOut.position holds the place it began, so the old target is put
    // back there. This must come before Destroy ends the run and before the position is
    // overwritten below. Begun at height 0 and interrupted at 0.6, the next bounce again returns
    // to 0.
    if (IsRunning() && target) PlaceIn(*target, bounceOut.isLocal, bounceOut.position);
    Destroy();
    target = newTarget;
    bounceOut.position = PositionIn(newTarget, bounceOut.isLocal);
    bounceOut.isRelative = false;
    // The callback reads this record, so the first leg belongs to the owner that keeps it; the
    // target is tested again because it may be gone by then.
    bounceIn.Start(newTarget).SetOwner(owner).SetOnComplete([this](const engine::TweenHandle&) {
        if (target) bounceOut.Start(*target);
    });
}

// Either leg may be the running one, so both are ended. Unlike BounceTween::Destroy, this does not
// itself put the target back.
void TranslateBounceTween::Destroy() {
    bounceIn.Destroy();
    bounceOut.Destroy();
}

engine::TweenHandle BounceTween::Start(engine::Transform& newTarget, float factor) {
    // Comes first because it restores the previous target, using the old target and
    // initialPosition that the next lines replace.
    Destroy();
    target = newTarget;
    bool isLocal = space == engine::Space::Self;
    initialPosition = PositionIn(newTarget, isLocal);
    // From a height of 10, a jumpHeight of 25 at a factor of 0.5 peaks at 22.5.
    Vector3 top = initialPosition + Vector3(0, jumpHeight * factor, 0);
    engine::TweenChain chain;
    chain.SetOwner(newTarget);
    chain.Insert(delay, TweenExtensions::eases(MoveTween(newTarget, isLocal, false, top, jumpDuration), jumpEase));
    chain.Insert(delay + jumpDuration + pause,
                 TweenExtensions::eases(MoveTween(newTarget, isLocal, false, initialPosition, fallDuration), fallEase));
    tween = TweenExtensions::start(chain);
    return tween;
}

void BounceTween::Destroy() {
    // Before any jump is held, initialPosition has not been measured, and placing the target there
    // would move it to a meaningless spot.
    if (tween.IsEmpty()) return;
    engine::TweenEngine::Destroy(tween);
    if (target) PlaceIn(*target, space == engine::Space::Self, initialPosition);
}

REFLECT_STRUCT(TranslateTween) { FIELDS(delay, duration, ease, position, isLocal, isFrom, isRelative, completeOnStop); }
REFLECT_STRUCT(TranslateBounceTween) { FIELDS(bounceIn, bounceOut); }
REFLECT_STRUCT(BounceTween) { FIELDS(space, delay, jumpHeight, jumpDuration, jumpEase, pause, fallDuration, fallEase); }

} // namespace octolane
