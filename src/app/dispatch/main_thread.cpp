/*
 * Carries work to the main thread through one queue that the whole process shares under a lock.
 * Waking the component records its thread as the main one, each queued action is stamped with the
 * current run, and every frame the component takes out the actions of its own run and calls them
 * once the lock is released. An action queued while a batch runs therefore waits for the next
 * frame.
 */
#include "app/dispatch/main_thread.h"

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/run.h"

namespace octolane {
namespace {

constexpr const char* MissingMainThread =
    "Missing scene singleton MainThread. Call to MainThread.Invoke is therefore invalid.";

/// What every thread may touch, under the lock. It lives for the process; each action remembers its run, so that a
/// new run does not inherit the last one's work.
struct Dispatch {
    std::mutex lock;
    std::optional<std::thread::id> mainThread;
    bool instanceExists = false;
    // The run in which a component last woke: a flag left set by run 3 counts as false in run 4
    // until a component wakes there.
    uint64_t instanceRun = 0;
    std::deque<std::pair<uint64_t, MainThread::Action>> executionQueue;
};

Dispatch& Shared() {
    static Dispatch dispatch;
    return dispatch;
}

bool InstanceExists() {
    Dispatch& d = Shared();
    std::lock_guard guard(d.lock);
    return d.instanceExists && d.instanceRun == engine::Run::Id();
}

} // namespace

bool MainThread::IsMainThread() {
    Dispatch& d = Shared();
    std::lock_guard guard(d.lock);
    // The recorded thread is never cleared, not even by OnDestroy, so this throws only until the
    // first wake in the process.
    if (!d.mainThread)
        throw std::logic_error("This method must not be called before the MainThread singleton is created");
    return *d.mainThread == std::this_thread::get_id();
}

void MainThread::SafeInvoke(Action action) {
    if (!action) return;
    if (IsMainThread()) {
        action();
        return;
    }
    engine::Log::Info("Deferring call to main thread next update");
    Invoke(std::move(action));
}

void MainThread::Invoke(Action action) {
    // The error does not stop the queueing: the action waits for a component that reaches a frame
    // in the same run. The check takes and releases the lock by itself, since std::mutex must not
    // be locked twice by one thread.
    if (!InstanceExists()) engine::Log::Error(MissingMainThread);
    if (!action) return;
    Dispatch& d = Shared();
    std::lock_guard guard(d.lock);
    d.executionQueue.emplace_back(engine::Run::Id(), std::move(action));
}

void MainThread::Invoke(engine::Routine routine) {
    if (!InstanceExists()) {
        engine::Log::Error(MissingMainThread);
        return;
    }
    // std::function needs a callable that can be copied; the shared pointer lets the lambda be
    // copied while the routine itself is only moved.
    auto held = std::make_shared<engine::Routine>(std::move(routine));
    Invoke([held] {
        if (MainThread* host = Instance()) host->StartRoutine(std::move(*held));
    });
}

void MainThread::OnWake() {
    SceneSingleton::OnWake();
    Dispatch& d = Shared();
    std::lock_guard guard(d.lock);
    d.mainThread = std::this_thread::get_id();
    d.instanceExists = true;
    d.instanceRun = engine::Run::Id();
}

void MainThread::OnDestroy() {
    // Asked before the base class tears down, which may change the answer. A duplicate that is
    // destroyed must not mark the real instance as gone.
    bool wasInstance = Instance() == this;
    SceneSingleton::OnDestroy();
    if (!wasInstance) return;
    Dispatch& d = Shared();
    std::lock_guard guard(d.lock);
    d.instanceExists = false;
}

void MainThread::OnFrame() {
    std::vector<Action> batch;
    {
        Dispatch& d = Shared();
        std::lock_guard guard(d.lock);
        for (auto& [run, action] : d.executionQueue)
            if (run == engine::Run::Id()) batch.push_back(std::move(action));
        // Clearing also discards what was queued in other runs, which the loop above left behind.
        d.executionQueue.clear();
    }
    // A failing action is reported and the rest of the batch still runs; the queue is already empty.
    for (Action& action : batch) {
        try {
            action();
        } catch (const std::exception& error) {
            engine::Log::Error(fmt::format("An action queued for the main thread failed: {}", error.what()), this);
        }
    }
}

REFLECT(MainThread, engine::Component) {}

} // namespace octolane
