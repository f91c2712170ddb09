#pragma once

#include "engine/core/block_recycler.h"

namespace engine {

class EngineObject;

/// Where a property runs: from start by change, landing on end.
template <class T>
struct TweenSpan {
    T start{};
    T change{};
    T end{};
};

/// The span of a tween between the target's present value and the configured one. Absolute: from present to
/// given (a from-tween the other way). Relative to-tween: it moves by the given amount. Relative from-tween: from
/// the present value plus the given amount back to the present value.
template <class T>
TweenSpan<T> SpanOf(const T& present, const T& given, bool isRelative, bool isFrom) {
    if (!isFrom) {
        if (isRelative) return {present, given, present + given};
        return {present, given - present, given};
    }
    T start = isRelative ? given + present : given;
    return {start, present - start, present};
}
class TweenRecord;

/// One kind of value that a tween animates: it reads its start from the target, and writes the value for each
/// moment of the tween. New kinds derive from it and are added to a TweenConfig.
class TweenProperty {
public:
    explicit TweenProperty(bool isRelative = false) : isRelative(isRelative) {}
    TweenProperty(const TweenProperty&) = delete;
    TweenProperty& operator=(const TweenProperty&) = delete;
    virtual ~TweenProperty() = default;

    // Recycled, since every tween made in play makes its properties anew.
    static void* operator new(size_t bytes) { return BlockRecycler::Allocate(bytes); }
    static void operator delete(void* property, size_t bytes) noexcept { BlockRecycler::Release(property, bytes); }

    /// Binds the property to its tween.
    virtual void Init(TweenRecord& tween) { owner = &tween; }
    /// Whether the property can act on the target; asked when the tween is built. A property that cannot is left out.
    virtual bool ValidateTarget(EngineObject* target);
    /// Applies the value for the time elapsed in the current iteration.
    virtual void Tick(float elapsed) = 0;
    /// Reads the start value from the target; called once, when the tween first starts (a from-tween at once).
    virtual void PrepareForUse() = 0;

    bool IsRelative() const { return isRelative; }

protected:
    /// The owner's ease on 0..1 at the elapsed time: 1 for a tween of no duration.
    float EaseFactor(float elapsed) const;

    /// start + change × ease (not clamped), landing exactly on the end value where the ease reaches 1.
    template <class T>
    T Blend(const TweenSpan<T>& span, float elapsed) const {
        float factor = EaseFactor(elapsed);
        if (factor == 1.0f) return span.end;
        return span.start + span.change * factor;
    }

    /// The span of this property between the present value and the given one.
    template <class T>
    TweenSpan<T> SpanFrom(const T& present, const T& given) const {
        return SpanOf(present, given, isRelative, IsFrom());
    }

    bool IsFrom() const;
    EngineObject* Target() const;

private:
    bool isRelative = false;
    TweenRecord* owner = nullptr;
};

} // namespace engine
