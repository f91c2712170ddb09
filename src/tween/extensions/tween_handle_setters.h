#pragma once

#include <utility>

#include "engine/tweening/tween_engine.h"
#include "engine/tweening/tween_handle.h"
#include "foundation/maths/tween_utils.h"

namespace octolane::TweenExtensions {

using engine::TweenChain;
using engine::TweenFlow;
using engine::TweenHandle;
using engine::TweenLoopType;
using engine::TweenUpdateType;

// Each setter changes one attribute and hands back the same handle, of the same class, so calls chain.

/// Sets a chain or flow playing on its clock.
template <class Handle>
Handle start(Handle handle) {
    engine::TweenEngine::Register(handle);
    return handle;
}

template <class Handle>
Handle delays(Handle handle, float seconds) {
    handle.SetDelay(seconds);
    return handle;
}

/// Destroys the handle, when there is one, in favour of its replacement.
template <class Handle>
Handle ReplaceBy(const TweenHandle& handle, Handle replacement) {
    handle.Destroy();
    return replacement;
}

template <class Handle>
Handle loops(Handle handle, int count) {
    handle.SetLoops(count);
    return handle;
}

template <class Handle>
Handle loops(Handle handle, int count, TweenLoopType type) {
    handle.SetLoops(count, type);
    return handle;
}

template <class Handle>
Handle loopsInfinitely(Handle handle) {
    return loops(std::move(handle), -1);
}

template <class Handle>
Handle loopsInfinitely(Handle handle, TweenLoopType type) {
    return loops(std::move(handle), -1, type);
}

template <class Handle>
Handle eases(Handle handle, EaseType ease) {
    handle.SetEase(ease);
    return handle;
}

template <class Handle>
Handle updateTypeIs(Handle handle, TweenUpdateType type) {
    handle.SetUpdateType(type);
    return handle;
}

/// Runs on the clock that ignores the time scale, so it goes on while the game is paused.
template <class Handle>
Handle timeUnscaled(Handle handle) {
    return updateTypeIs(std::move(handle), TweenUpdateType::TimeScaleIndependentUpdate);
}

} // namespace octolane::TweenExtensions
