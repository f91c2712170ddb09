#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// Runs a save on a thread of its own once a requested delay has passed, so that the main thread never waits for the
/// disk. Requests made while one is due merge into the earliest of them.
class DeferredSave {
public:
    using Clock = std::chrono::steady_clock;

    /// save is called on the saving thread, never twice at once, and asks again itself for what it left unsaved.
    explicit DeferredSave(std::function<void()> save);
    ~DeferredSave();
    DeferredSave(const DeferredSave&) = delete;
    DeferredSave& operator=(const DeferredSave&) = delete;

    /// Asks for a save within delay; starts the saving thread when it is not running.
    void Request(Clock::duration delay);
    /// Ends the saving thread once the save under way is done; a request still due waits for the next Request.
    void Stop();

private:
    void SaveWhenDue();

    std::function<void()> save;
    std::mutex mutex; ///< Guards everything below.
    std::condition_variable wake;
    bool requested = false;
    Clock::time_point dueAt; ///< When the requested save runs.
    bool stopping = false;
    std::thread worker;
};

} // namespace engine
