#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/curve.h"
#include "engine/tweening/tween_handle.h"
#include "engine/tweening/tween_property.h"

namespace engine {

/// One unit of animation as the engine keeps it: a single tween of a target's properties, or a timeline of other
/// units (the body of a chain or a flow). Records are pooled; handles count as owners, and the engine recycles a
/// record when no handle refers to it any more.
class TweenRecord {
public:
    enum class Kind { Single, Timeline };

    /// A child unit or an action placed on a timeline.
    struct Item {
        double start = 0.0; ///< Seconds from the timeline's start.
        TweenHandle tween;
        std::function<void()> action;
    };

    Kind kind = Kind::Single;
    TweenState state = TweenState::Running;
    float duration = 0.0f; ///< Seconds of one iteration.
    int loops = 1;         ///< -1 without end.
    TweenLoopType loopType = TweenLoopType::Loop;
    TweenUpdateType updateType = TweenUpdateType::Update;
    float delay = 0.0f; ///< Seconds before the first update.
    EaseType ease = EaseType::Linear;
    std::optional<Curve> easeCurve;
    bool isFrom = false;
    TweenHandle::CompletionHandler onComplete;
    Ref<EngineObject> target;
    Ref<EngineObject> owner;
    std::vector<std::unique_ptr<TweenProperty>> properties;
    std::vector<Item> items;

    /// Whether the record may be changed and run: false for the shared empty tween.
    bool shared = false;
    /// The chain or flow that runs it; it is then no longer in the engine's list.
    TweenRecord* parent = nullptr;
    /// In the engine's list, so that registering it again does not run it twice as fast.
    bool enlisted = false;

    double TotalDuration() const;
    /// Seconds that a timeline gives a child: its delay and all its iterations.
    double Span() const { return delay + TotalDuration(); }
    float EaseFactor(float elapsed) const;
    bool IsAlive() const;

    /// Moves a running top-level unit on by the seconds of its clock.
    void Advance(double seconds);
    /// Shows the unit at a time of play since its start (delay excluded); completes it at its end.
    void PlayTo(double time);
    void Complete(bool notify);
    void Destroy();
    /// Applies a from-tween's configured value at once; a to-tween reads its start only when it begins.
    void ApplyFromAtRegistration();

    /// Back to a fresh single tween, for the pool.
    void Reset();

    int handleCount = 0;

private:
    void Prepare();
    void ApplyIterationTime(float time);
    void PlayTimeline(float time);
    void NotifyComplete();

    bool prepared = false;
    double delayLeft = -1.0;    ///< Negative until the delay has been taken from `delay`.
    double played = 0.0;        ///< Seconds of play since the start, over all iterations.
    double timelineTime = -1.0; ///< Time of the current iteration last shown on a timeline; -1 before any.
    int iteration = 0;
};

/// The engine's way from a handle to its record, and back.
struct TweenAccess {
    static TweenHandle Adopt(TweenRecord& record) { return TweenHandle(&record); }
    static TweenRecord* Live(const TweenHandle& handle) { return handle.Live(); }
    static TweenRecord* Writable(const TweenHandle& handle) { return handle.Writable(); }
};

/// A fresh record from the run's pool; its first handle owns it.
TweenRecord& AcquireTweenRecord();
/// Gives a record that no handle refers to any more back to the pool.
void RecycleTweenRecord(TweenRecord& record);

} // namespace engine
