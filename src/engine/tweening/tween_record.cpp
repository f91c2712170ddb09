/*
 * Moves a tween or a timeline through time. Advance uses up the delay and hands PlayTo an absolute
 * play time; PlayTo prepares the properties once and splits that time into an iteration and a
 * local time. ApplyIterationTime then passes the local time to the properties, or to a timeline's
 * children, whose own PlayTo runs in turn. Since times are absolute, a timeline can also play its
 * children backward.
 */
#include "engine/tweening/tween_record.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

double TweenRecord::TotalDuration() const {
    // Infinity keeps PlayTo's end test false, and lets the std::min clamps pass the play time
    // through unchanged.
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * loops;
}

float TweenRecord::EaseFactor(float elapsed) const {
    if (duration <= 0.0f) return 1.0f;
    if (easeCurve) return Ease::EvaluateCurve(*easeCurve, elapsed, 0.0f, 1.0f, duration);
    return Ease::Evaluate(ease, elapsed, 0.0f, 1.0f, duration);
}

// A reference that was never set does not count against the record; one that was set and has lost
// its object does.
bool TweenRecord::IsAlive() const { return (!target.IsSet() || target) && (!owner.IsSet() || owner); }

void TweenRecord::Advance(double seconds) {
    if (state != TweenState::Running) return;
    if (!IsAlive()) {
        Destroy();
        return;
    }
    if (delayLeft < 0.0) delayLeft = std::max(delay, 0.0f);
    if (delayLeft > 0.0) {
        delayLeft -= seconds;
        if (delayLeft > 0.0) return;
        // The overshoot becomes play time: with 0.1 s of delay left and a step of 0.25 s, play
        // starts 0.15 s in.
        seconds = -delayLeft;
        delayLeft = 0.0;
    }
    PlayTo(std::min(std::max(played, 0.0) + seconds, TotalDuration()));
}

void TweenRecord::PlayTo(double time) {
    if (state == TweenState::Destroyed) return;
    if (!IsAlive()) {
        Destroy();
        return;
    }
    double total = TotalDuration();
    bool atEnd = time >= total;
    // A repeated time is skipped, except at an end not yet marked Complete: a from-tween of no
    // duration is prepared with played at 0, equal to its total, and must still complete.
    if (prepared && time == played && (!atEnd || state == TweenState::Complete)) return;
    if (!prepared) Prepare();
    played = time;

    int shownIteration = iteration;
    float local = duration;
    if (atEnd) {
        // local keeps the full duration here, so the last iteration lands on its end instead of
        // wrapping to 0 of another one.
        iteration = loops - 1;
    } else if (duration > 0.0f) {
        iteration = static_cast<int>(std::floor(time / duration));
        // With a duration of 2, time 5 gives iteration 2 and local 1; 2 is even, so PingPong runs
        // it forward.
        local = static_cast<float>(time - static_cast<double>(iteration) * duration);
    }
    bool backward = loopType == TweenLoopType::PingPong && iteration % 2 == 1;
    if (kind == Kind::Timeline && iteration != shownIteration && timelineTime >= 0.0) {
        // Land the iteration that was showing, so that its actions fire and its tweens end in place.
        bool wasBackward = loopType == TweenLoopType::PingPong && shownIteration % 2 == 1;
        PlayTimeline(wasBackward ? 0.0f : duration);
        // Back before 0, so that the new iteration counts as forward and an action at 0 fires
        // again.
        if (loopType == TweenLoopType::Loop) timelineTime = -1.0;
    }
    ApplyIterationTime(backward ? duration - local : local);

    if (atEnd && state != TweenState::Complete) {
        state = TweenState::Complete;
        NotifyComplete();
    } else if (!atEnd && state == TweenState::Complete) {
        state = TweenState::Running; // a timeline plays it back
    }
}

void TweenRecord::Complete(bool notify) {
    if (shared || state == TweenState::Destroyed || state == TweenState::Complete) return;
    if (!IsAlive()) {
        Destroy();
        return;
    }
    if (!prepared) Prepare();
    if (loops >= 0) {
        auto handler = std::move(onComplete);
        PlayTo(TotalDuration());
        onComplete = std::move(handler);
    } else {
        // With no total to play to, the iteration now showing is finished in place; a backward one
        // finishes at 0.
        bool backward = loopType == TweenLoopType::PingPong && iteration % 2 == 1;
        ApplyIterationTime(backward ? 0.0f : duration);
        state = TweenState::Complete;
    }
    if (notify) NotifyComplete();
}

void TweenRecord::Destroy() {
    if (shared || state == TweenState::Destroyed) return;
    state = TweenState::Destroyed;
    // Properties stay until the record is recycled: a setter may be the caller.
    target = {};
    owner = {};
    onComplete = nullptr;
    for (Item& item : items)
        if (TweenRecord* child = TweenAccess::Live(item.tween)) child->Destroy();
}

void TweenRecord::ApplyFromAtRegistration() {
    if (kind != Kind::Single || !isFrom || state != TweenState::Running || prepared) return;
    // Must come before the value is applied: it reads the target's present value, which is where a
    // from-tween ends.
    Prepare();
    ApplyIterationTime(0.0f);
    played = 0.0;
}

void TweenRecord::Reset() {
    // The lists keep their room, so that a recycled record takes its properties and items without allocating.
    std::vector<std::unique_ptr<TweenProperty>> keptProperties = std::move(properties);
    std::vector<Item> keptItems = std::move(items);
    keptProperties.clear();
    keptItems.clear();
    *this = TweenRecord();
    properties = std::move(keptProperties);
    items = std::move(keptItems);
}

void TweenRecord::Prepare() {
    prepared = true;
    for (auto& property : properties)
        property->PrepareForUse();
}

void TweenRecord::ApplyIterationTime(float time) {
    if (kind == Kind::Timeline) {
        PlayTimeline(time);
        return;
    }
    for (auto& property : properties)
        property->Tick(time);
}

void TweenRecord::PlayTimeline(float time) {
    bool forward = time >= timelineTime;
    // By index, and reading the item afresh: an action may add to the timeline.
    auto show = [&](size_t index) {
        if (items[index].action) {
            double start = items[index].start;
            // Open at the old time and closed at the new one, so neighbouring steps do not fire an
            // action twice: 0.4 to 0.6 fires one at 0.5, 0.6 to 0.8 does not.
            if (forward && timelineTime < start && start <= time) {
                // Copied, since an action that adds items may move the vector's storage while it
                // runs.
                auto action = items[index].action;
                action();
            }
            return;
        }
        const Item& item = items[index];
        TweenRecord* child = TweenAccess::Live(item.tween);
        if (!child || child->state == TweenState::Destroyed) return;
        // At timeline time 2, a child placed at 1 with a delay of 0.5 is shown at 0.5.
        double childTime = time - item.start - std::max(child->delay, 0.0f);
        if (childTime < 0.0) {
            if (child->prepared) child->PlayTo(0.0); // played back past its start
            return;
        }
        child->PlayTo(std::min(childTime, child->TotalDuration()));
    };
    // Going backward, later items give way to earlier ones that animate the same values.
    size_t count = items.size();
    if (forward)
        for (size_t i = 0; i < count; ++i)
            show(i);
    else
        for (size_t i = count; i-- > 0;)
            show(i);
    // Set after the items are shown, since the action test compares against the time shown before.
    timelineTime = time;
}

void TweenRecord::NotifyComplete() {
    if (!onComplete) return;
    // Moved out first: the handler may set a new one, and it runs only once.
    auto handler = std::move(onComplete);
    onComplete = nullptr;
    handler(TweenAccess::Adopt(*this));
}

} // namespace engine
