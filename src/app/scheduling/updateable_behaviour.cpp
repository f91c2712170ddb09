/*
 * Connects a component to the tick source its mode names and turns each tick into OnUpdate
 * followed by the Updated event. Enabling or switching on registers, disabling, switching off or
 * destruction unregisters, and isRegistered keeps the two paired. Scheduler and producer modes
 * subscribe to an event, routine modes run an endless coroutine, and manual mode waits for its
 * owner to call ApplyUpdate. Every source ends in ApplyUpdate, which decides whether the tick
 * counts.
 */
#include "app/scheduling/updateable_behaviour.h"

#include "app/scheduling/phase_schedulers.h"
#include "app/scheduling/root_scheduler.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace octolane {
namespace {

// The scheduler list of the modes that register with one; nullptr for the others. Unregistration asks without
// `create`, so that leaving a list never makes the root again: components unregister while the run tears down, after
// the root may be gone.
engine::Event<>* SchedulerList(UpdateMode mode, bool create) {
    RootScheduler* root = create ? &RootScheduler::Instance() : RootScheduler::Existing();
    if (!root) return nullptr;
    switch (mode) {
    case UpdateMode::PreUpdate: return &root->GetPreUpdateScheduler().OnUpdate;
    case UpdateMode::Update: return &root->GetUpdateScheduler().OnUpdate;
    case UpdateMode::PostUpdate: return &root->GetPostUpdateScheduler().OnUpdate;
    case UpdateMode::LateUpdate: return &root->GetUpdateScheduler().OnLateUpdate;
    case UpdateMode::FixedUpdate: return &root->GetFixedUpdateScheduler().OnFixedUpdate;
    default: return nullptr;
    }
}

// Must name exactly the modes that SchedulerList maps to a list, since registration dereferences
// that result without a test.
bool UsesScheduler(UpdateMode mode) {
    return mode == UpdateMode::PreUpdate || mode == UpdateMode::Update || mode == UpdateMode::PostUpdate ||
           mode == UpdateMode::LateUpdate || mode == UpdateMode::FixedUpdate;
}

} // namespace

void UpdateableBehaviour::ApplyUpdate() {
    // A tick that is refused here raises no Updated either, so followers of this component pause
    // with it.
    if (!Enabled() || !Object().ActiveInHierarchy() || !IsActive()) return;
    OnUpdate();
    // Raised after OnUpdate, so followers see the finished result of this update.
    CallOnUpdatedEvent();
}

void UpdateableBehaviour::OnUpdatableUpdate(UpdateEventProducer&) { ApplyUpdate(); }

void UpdateableBehaviour::SetUpdateMode(UpdateMode value) {
    // An equal value is ignored, which leaves a running loop and its current wait undisturbed.
    if (value != updateMode) ChangeSetting([&] { updateMode = value; });
}

void UpdateableBehaviour::SetUpdateable(UpdateEventProducer* value) {
    engine::Ref<UpdateEventProducer> next(value);
    if (next != updateable) ChangeSetting([&] { updateable = next; });
}

// A setting that decides the registration is changed between unregistering and registering again. Only a
// registration that exists is renewed: a setting made while authoring, before waking, must register nothing, since
// a component that never wakes never unregisters.
void UpdateableBehaviour::ChangeSetting(const std::function<void()>& change) {
    if (!isRegistered) {
        change();
        return;
    }
    // Unregistering reads the mode and the producer to find what to leave, so it must run on the
    // old values. Going from Update to LateUpdate removes the handler from OnUpdate and then adds
    // it to OnLateUpdate; with the change made first, the handler would stay behind on OnUpdate.
    UnregisterUpdateMethod();
    change();
    RegisterUpdateMethod();
    ComputeFixedDeltaTime();
}

// A disabled component can become registered here; ApplyUpdate then drops its ticks until it is
// enabled.
void UpdateableBehaviour::SetIsActive(bool value) {
    if (value == _isActive) return;
    _isActive = value;
    if (value)
        RegisterUpdateMethod();
    else
        UnregisterUpdateMethod();
}

// An interval of 0.5 reports 0.5 however long the wait really took. Modes ticked once per frame
// report the engine's current delta instead.
float UpdateableBehaviour::UpdateDeltaTime() const {
    switch (updateMode) {
    case UpdateMode::TimeInterval: return updateTimeInterval;
    case UpdateMode::UpdateableUpdate:
    case UpdateMode::Manual:
    case UpdateMode::FixedUpdate: return fixedDeltaTime;
    default: return static_cast<float>(engine::Time::Delta());
    }
}

void UpdateableBehaviour::OnEnable() {
    if (!IsActive()) return;
    // Does nothing if SetIsActive has already registered the component, which is why the loop is
    // checked separately afterwards.
    RegisterUpdateMethod();
    // A loop asked for while the object was inactive could not start then; it starts now.
    if (IsRoutineMode() && !updateCoroutine.IsRunning()) StartLoop();
}

void UpdateableBehaviour::OnDisable() {
    if (IsActive()) UnregisterUpdateMethod();
}

void UpdateableBehaviour::OnDestroy() {
    // Covers a registration made while the component was disabled. It tests the flag rather than
    // IsActive, because the flag tells whether there is something to undo.
    if (isRegistered) UnregisterUpdateMethod();
}

void UpdateableBehaviour::RegisterUpdateMethod() {
    if (isRegistered) return;
    // Set in every mode, even when nothing is attached: manual mode, or a follower without a
    // producer. ChangeSetting then still renews the registration when a producer is assigned
    // later.
    isRegistered = true;
    if (UsesScheduler(updateMode)) {
        SchedulerList(updateMode, true)->Add(this, &UpdateableBehaviour::ApplyUpdate);
    } else if (IsRoutineMode()) {
        StartLoop();
    } else if (updateMode == UpdateMode::UpdateableUpdate) {
        if (UpdateEventProducer* producer = updateable.Get())
            producer->Updated.Add(this, &UpdateableBehaviour::OnUpdatableUpdate);
    }
    ComputeFixedDeltaTime();
}

void UpdateableBehaviour::UnregisterUpdateMethod() {
    if (!isRegistered) return;
    isRegistered = false;
    if (UsesScheduler(updateMode)) {
        // Without a root there is no list left to leave.
        if (engine::Event<>* list = SchedulerList(updateMode, false))
            list->Remove(this, &UpdateableBehaviour::ApplyUpdate);
    } else if (IsRoutineMode()) {
        updateCoroutine.Stop();
        updateCoroutine = {};
    } else if (updateMode == UpdateMode::UpdateableUpdate) {
        if (UpdateEventProducer* producer = updateable.Get())
            producer->Updated.Remove(this, &UpdateableBehaviour::OnUpdatableUpdate);
    }
}

// Takes a snapshot: following a producer whose interval is 0.25 stores 0.25, and having no
// producer stores 0. The remaining modes keep the former value, which UpdateDeltaTime does not
// read for them.
void UpdateableBehaviour::ComputeFixedDeltaTime() {
    switch (updateMode) {
    case UpdateMode::UpdateableUpdate: {
        UpdateEventProducer* producer = updateable.Get();
        fixedDeltaTime = producer ? producer->UpdateDeltaTime() : 0;
        break;
    }
    case UpdateMode::Manual: fixedDeltaTime = 0; break;
    case UpdateMode::TimeInterval: fixedDeltaTime = updateTimeInterval; break;
    case UpdateMode::FixedUpdate: fixedDeltaTime = static_cast<float>(engine::Time::FixedDelta()); break;
    default: break;
    }
}

bool UpdateableBehaviour::IsRoutineMode() const {
    return updateMode == UpdateMode::YieldUpdate || updateMode == UpdateMode::TimeInterval ||
           updateMode == UpdateMode::EndOfFrame;
}

void UpdateableBehaviour::StartLoop() {
    // Routines run only on active objects; an inactive one starts its loop when it is enabled.
    if (!Object().ActiveInHierarchy()) return;
    // At most one of these matches. Each loop waits before it updates, so starting one never
    // causes an update at once.
    if (updateMode == UpdateMode::YieldUpdate) updateCoroutine = StartRoutine(YieldUpdateLoop());
    if (updateMode == UpdateMode::TimeInterval) updateCoroutine = StartRoutine(TimeIntervalLoop(updateTimeInterval));
    if (updateMode == UpdateMode::EndOfFrame) updateCoroutine = StartRoutine(EndOfFrameLoop());
}

engine::Routine UpdateableBehaviour::YieldUpdateLoop() {
    for (;;) {
        co_await engine::NextFrame();
        ApplyUpdate();
    }
}

// The interval is a copy taken when the loop starts; a later change of updateTimeInterval reaches
// the wait only when a new loop is started.
engine::Routine UpdateableBehaviour::TimeIntervalLoop(float interval) {
    for (;;) {
        co_await engine::Seconds(interval);
        ApplyUpdate();
    }
}

engine::Routine UpdateableBehaviour::EndOfFrameLoop() {
    for (;;) {
        co_await engine::EndOfFrame();
        ApplyUpdate();
    }
}

REFLECT_ENUM(UpdateMode, PreUpdate, Update, PostUpdate, YieldUpdate, LateUpdate, UpdateableUpdate, Manual, TimeInterval,
             FixedUpdate, EndOfFrame);
// Only the settings are listed; the registration flag, the routine handle and the stored step time
// are worked out again at registration.
REFLECT(UpdateableBehaviour, UpdateEventProducer) { FIELDS(updateMode, updateTimeInterval, updateable, _isActive); }

} // namespace octolane
