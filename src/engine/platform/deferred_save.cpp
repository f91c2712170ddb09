/*
 * Saves on a worker thread that the first request starts. Request and Stop set shared flags under
 * the mutex, then wake the worker to recheck them.
 */
#include "engine/platform/deferred_save.h"

#include <algorithm>
#include <utility>

namespace engine {

DeferredSave::DeferredSave(std::function<void()> save) : save(std::move(save)) {}

DeferredSave::~DeferredSave() { Stop(); }

void DeferredSave::Request(Clock::duration delay) {
    {
        std::lock_guard lock(mutex);
        Clock::time_point soon = Clock::now() + delay;
        // With a save due in 5 s, a request for 2 s brings it forward; one for 9 s changes
        // nothing.
        dueAt = requested ? std::min(dueAt, soon) : soon;
        requested = true;
        if (!worker.joinable()) worker = std::thread([this] { SaveWhenDue(); });
    }
    wake.notify_all();
}

void DeferredSave::Stop() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    // Joined without the lock, since the worker needs the mutex to leave its loop.
    if (worker.joinable()) worker.join();
    std::lock_guard lock(mutex);
    stopping = false;
}

void DeferredSave::SaveWhenDue() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (!requested) {
            wake.wait(lock);
        } else if (Clock::now() < dueAt) {
            wake.wait_until(lock, dueAt);
        } else {
            // Cleared before saving, so that a request made during the save brings another one.
            requested = false;
            // Unlocked so that save can itself call Request without deadlock.
            lock.unlock();
            save();
            lock.lock();
        }
    }
}

} // namespace engine
