/*
 * Plays the show as one routine whose phases run in order: in, blink, out, finish. A phase with
 * something to animate builds a tween chain, which RunChain registers and waits out. Enabling
 * saves the transform and starts the routine; disabling stops it and puts the transform back, so
 * the next show starts from the same place. The phases share one tween handle, through which
 * disabling or destroying the element ends the chain in progress.
 */
#include "flow/hud/popping_message.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tweening/transform_shortcuts.h"
#include "engine/tweening/tween_engine.h"
#include "tween/extensions/tween_extensions.h"
#include "tween/fades/hierarchy_fades.h"

namespace octolane {

void PoppingMessage::OnEnable() {
    initialTransform = TransformExtensions::ToState(GetTransform());
    show = StartRoutine(Animate());
}

void PoppingMessage::OnDisable() {
    // The routine is stopped before its tween is destroyed, or it could take the ended tween for a
    // finished phase and go on to the next. The transform is restored last, once the tween no
    // longer moves it.
    show.Stop();
    tween.Destroy();
    TransformExtensions::CopyFromState(GetTransform(), initialTransform);
}

void PoppingMessage::OnDestroy() { tween.Destroy(); }

// A round of an endless blink that took no time waits a frame, so that a show with nothing to blink keeps the game
// running instead of looping within one frame.
engine::Routine PoppingMessage::Animate() {
    engine::Ref<PoppingMessage> self(*this);
    co_await FadeIn();
    // One round is played whatever the flag says. While blinkToInfinity stays set the loop below
    // repeats it, and neither the fade-out nor the finish action is reached.
    co_await self->Blink();
    while (self->blinkToInfinity) {
        uint64_t frame = engine::Time::FrameCount();
        co_await self->Blink();
        if (engine::Time::FrameCount() == frame) co_await engine::NextFrame();
    }
    co_await self->FadeOut();
    self->Finish();
}

engine::Routine PoppingMessage::FadeIn() {
    bool scrolling = scrollInDistance != 0 && scrollInDuration > 0;
    bool fading = fadeInDuration > 0;
    if (!scrolling && !fading) {
        // With both effects off the delay is still kept, so the blinking starts no earlier.
        if (fadeInDelay > 0) co_await engine::Seconds(fadeInDelay);
        co_return;
    }
    // Hidden before the chain starts, so that the element does not show during fadeInDelay.
    if (fading) GameObjectExtensions::SetAlpha(Object(), 0);
    engine::TweenChain chain;
    // Both effects start at the same time and the longer one sets the length: a delay of 0.5, a
    // fade of 0.5 and a scroll of 1 end at 1.5 s.
    if (scrolling) chain.Insert(fadeInDelay, Scroll(scrollInDistance, scrollInDuration, scrollInEase));
    if (fading) chain.Insert(fadeInDelay, GameObjectExtensions::alphaTo(Object(), fadeInDuration, 1.0f, fadeInEase));
    co_await RunChain(chain);
}

engine::Routine PoppingMessage::Blink() {
    engine::Ref<PoppingMessage> self(*this);
    if (blinkCount <= 0) {
        if (blinkDelay > 0) co_await engine::Seconds(blinkDelay);
        co_return;
    }
    // The whole index is compared with a fractional count: 2.5 lets 0, 1 and 2 through, which
    // makes three blinks.
    for (int i = 0; i < self->blinkCount; ++i) {
        engine::Ref<engine::SceneObject> element = self->Object();
        engine::TweenChain chain;
        if (self->blinkOutTime > 0)
            chain.Insert(self->blinkDelay, GameObjectExtensions::alphaTo(*element, self->blinkOutTime,
                                                                         self->blinkOutAlpha, self->blinkOutEase));
        else
            chain.InsertAction(self->blinkDelay, [element, alpha = self->blinkOutAlpha] {
                // The action runs later, from the chain, so it holds a reference and tests it in
                // case the element has gone by then.
                if (element) GameObjectExtensions::SetAlpha(*element, alpha);
            });
        // Counted from the start of this blink's chain, which includes blinkDelay each time. With
        // the defaults, 0 + 0.125 + 0.125 starts the return at 0.25 s.
        float blinkInAt = self->blinkDelay + self->blinkOutTime + self->blinkOutPause;
        if (self->blinkInTime > 0)
            chain.Insert(blinkInAt,
                         GameObjectExtensions::alphaTo(*element, self->blinkInTime, 1.0f, self->blinkInEase));
        else
            chain.InsertAction(blinkInAt, [element] {
                if (element) GameObjectExtensions::SetAlpha(*element, 1.0f);
            });
        co_await self->RunChain(chain);
        co_await engine::Seconds(self->blinkInPause);
    }
    self->tween = {};
}

engine::Routine PoppingMessage::FadeOut() {
    bool scrolling = scrollOutDistance != 0 && scrollOutDuration > 0;
    bool fading = fadeOutDuration > 0;
    if (!scrolling && !fading) {
        if (fadeOutDelay > 0) co_await engine::Seconds(fadeOutDelay);
        co_return;
    }
    // The two effects are lined up to end together, the shorter one starting later. With no delay,
    // a scroll of 0.5 and a fade of 0.2, the fade starts at 0.3 s.
    float longest = std::max(scrollOutDuration, fadeOutDuration);
    engine::TweenChain chain;
    if (scrolling)
        chain.Insert(fadeOutDelay + longest - scrollOutDuration,
                     Scroll(scrollOutDistance, scrollOutDuration, scrollOutEase));
    if (fading)
        chain.Insert(fadeOutDelay + longest - fadeOutDuration,
                     GameObjectExtensions::alphaTo(Object(), fadeOutDuration, 0.0f, fadeOutEase));
    co_await RunChain(chain);
}

engine::Routine PoppingMessage::RunChain(engine::TweenChain chain) {
    engine::Ref<PoppingMessage> self(*this);
    chain.SetOwner(*this);
    engine::TweenEngine::Register(chain);
    // Kept in the member rather than a local, so that OnDisable and OnDestroy can reach the chain
    // while this routine waits on it.
    tween = chain;
    while (self->tween.IsRunning())
        co_await engine::NextFrame();
}

engine::Vector3 PoppingMessage::ScrollOffset(float distance) const {
    engine::Vector3 up{0, distance, 0};
    // Turned by 90° about z, a distance of 2 moves the element 2 units sideways in its parent
    // instead of up.
    return scrollIsRotated ? GetTransform().LocalRotation() * up : up;
}

engine::TweenHandle PoppingMessage::Scroll(float distance, float duration, EaseType ease) {
    // The offset is relative to where the element stands, so scrolling out continues from where
    // scrolling in ended: with the defaults, 2 units above the start.
    return TweenExtensions::eases(
        engine::TransformTween::LocalPositionTo(GetTransform(), duration, ScrollOffset(distance), true), ease);
}

void PoppingMessage::Finish() {
    switch (actionOnFinish) {
    case ActionOnFinish::None: return;
    case ActionOnFinish::Inactive: Object().SetActive(false); return;
    case ActionOnFinish::Destroy: engine::Destroy(static_cast<engine::EngineObject&>(Object())); return;
    case ActionOnFinish::Callback:
        if (callbackOnFinish) callbackOnFinish(*this);
        return;
    }
}

REFLECT_ENUM(ActionOnFinish, None, Inactive, Destroy, Callback);
REFLECT(PoppingMessage, engine::Component) {
    FIELDS(fadeInDelay, fadeInDuration, fadeInEase, scrollInDuration, scrollInDistance, scrollInEase, blinkToInfinity,
           blinkDelay, blinkCount, blinkInTime, blinkInEase, blinkInPause, blinkOutTime, blinkOutEase, blinkOutPause,
           blinkOutAlpha, fadeOutDelay, fadeOutDuration, fadeOutEase, scrollOutDuration, scrollOutDistance,
           scrollOutEase, scrollIsRotated, actionOnFinish);
}

} // namespace octolane
