#pragma once

#include <cstdint>
#include <functional>

#include "engine/tweening/ease.h"
#include "engine/tweening/tween_types.h"

namespace engine {

class EngineObject;
class TweenRecord;

/// A registered unit of animation: a single tween, a chain or a flow. It can be asked at any time: after its
/// tween has finished, been destroyed or died with its target, it still answers. An empty handle (and the engine's
/// shared empty tween) is complete from the start and ignores setters, destroy and kill-all.
class TweenHandle {
public:
    using CompletionHandler = std::function<void(TweenHandle)>;

    TweenHandle() = default;
    TweenHandle(const TweenHandle& other);
    TweenHandle(TweenHandle&& other) noexcept;
    TweenHandle& operator=(const TweenHandle& other);
    TweenHandle& operator=(TweenHandle&& other) noexcept;
    ~TweenHandle();

    TweenState State() const;
    /// True until the last iteration has completed, also while paused; false once destroyed.
    bool IsRunning() const;
    bool IsEmpty() const;

    /// Seconds of one iteration.
    float Duration() const;
    /// Seconds of all iterations, +infinity for endless loops; the start delay is not counted.
    double TotalDuration() const;
    int Loops() const;
    TweenLoopType LoopType() const;
    TweenUpdateType UpdateType() const;
    float Delay() const;
    EaseType GetEase() const;
    /// The animated object of a single tween; nullptr for chains, flows and once it is gone.
    EngineObject* Target() const;

    /// Seconds to wait before the first update; 0 or less means none.
    TweenHandle& SetDelay(float seconds);
    /// Iterations to run; -1 runs without end.
    TweenHandle& SetLoops(int count);
    TweenHandle& SetLoops(int count, TweenLoopType type);
    TweenHandle& SetLoopType(TweenLoopType type);
    TweenHandle& SetUpdateType(TweenUpdateType type);
    TweenHandle& SetEase(EaseType ease);
    /// The tween ends silently with this object too, besides its target.
    TweenHandle& SetOwner(EngineObject& owner);
    /// Called once when the last iteration completes; replaces any earlier handler.
    TweenHandle& SetOnComplete(CompletionHandler handler);

    void Pause() const;
    void Play() const;
    /// Jumps to the end of the last iteration; the completion handler is not called.
    void Complete() const;
    /// Ends the tween without its completion handler; the engine drops it at its next pass.
    void Destroy() const;
    /// Complete, then the completion handler, then destroy.
    void CompleteAndDestroy() const;

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.record == b.record; }

protected:
    friend struct TweenAccess;

    explicit TweenHandle(TweenRecord* record);
    /// The record, while it belongs to this run.
    TweenRecord* Live() const;
    /// The record if it belongs to this run and is not the shared empty tween: the one that setters change.
    TweenRecord* Writable() const;

private:
    void Retain();
    void Release();

    TweenRecord* record = nullptr;
    uint64_t run = 0;
};

/// Tweens placed one after another, or at given times from its start; registered with TweenEngine::Register.
class TweenChain : public TweenHandle {
public:
    TweenChain();

    /// The tween runs after everything already in the chain, and leaves the engine's own list.
    TweenChain& Append(const TweenHandle& tween);
    TweenChain& AppendDelay(float seconds);
    /// The tween starts at that time from the chain's start, beside others.
    TweenChain& Insert(float seconds, const TweenHandle& tween);
    /// The action runs once each time the chain passes that time going forward.
    TweenChain& InsertAction(float seconds, std::function<void()> action);
};

/// Tweens started at given times after its start, running side by side; registered with TweenEngine::Register.
class TweenFlow : public TweenHandle {
public:
    TweenFlow();

    TweenFlow& Add(float seconds, const TweenHandle& tween);
};

} // namespace engine
