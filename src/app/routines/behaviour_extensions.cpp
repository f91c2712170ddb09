/*
 * Helpers that run an action later in a routine of a component, switch the component's object on
 * or off, and replace or stop routines through handles kept by the caller. The delayed actions are
 * small coroutines that wait once and then call the action.
 */
#include "app/routines/behaviour_extensions.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "foundation/scene/transform_editing.h"

namespace octolane {
namespace {

// The action is taken by value so that the coroutine owns it during the wait; a reference could
// outlive the caller's function object.
engine::Routine DoAfterRealSeconds(float duration, std::function<void()> action) {
    co_await engine::RealSeconds(duration);
    action();
}

engine::Routine DoNextFrame(std::function<void()> action) {
    co_await engine::NextFrame();
    action();
}

} // namespace

engine::RoutineHandle BehaviourExtensions::WaitAndDo(engine::Component& self, float duration,
                                                     std::function<void()> action) {
    // Only exactly 0 runs the action before returning, and the caller then gets an empty handle.
    if (duration == 0) {
        action();
        return {};
    }
    return self.StartRoutine(DoAfterRealSeconds(duration, std::move(action)));
}

engine::RoutineHandle BehaviourExtensions::WaitNextFrameAndDo(engine::Component& self, std::function<void()> action) {
    return self.StartRoutine(DoNextFrame(std::move(action)));
}

void BehaviourExtensions::SetActive(engine::Component& self, bool isActive) {
    TransformExtensions::SetActive(self.GetTransform(), isActive);
}

void BehaviourExtensions::SetInactive(engine::Component& self) { SetActive(self, false); }

void BehaviourExtensions::StopCoroutine(engine::Component& self, engine::RoutineHandle& handle) {
    if (handle.IsRunning()) self.StopRoutine(handle);
    handle = {};
}

engine::RoutineHandle CoroutineExtensions::StopAndStartCoroutine(engine::Component& behaviour,
                                                                 engine::RoutineHandle& handle,
                                                                 engine::Routine routine) {
    // The old routine is stopped before its handle is overwritten, since afterwards this handle
    // could no longer reach it.
    if (handle.IsRunning()) behaviour.StopRoutine(handle);
    handle = behaviour.StartRoutine(std::move(routine));
    return handle;
}

bool TimeUtil::IsTimeElapsedSinceIsGEqual(float& time, float duration) {
    float now = static_cast<float>(engine::Time::Elapsed());
    if (now - time < duration) return false;
    // The time moves to now, not by one duration: with time 10 and duration 2, a call at 12.3
    // returns true and stores 12.3, so the next true comes at 14.3 or later.
    time = now;
    return true;
}

} // namespace octolane
