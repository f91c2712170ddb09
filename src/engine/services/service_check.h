#pragma once

#include <atomic>
#include <chrono>
#include <thread>

namespace engine {

/// A service's start-up check, run on a worker thread and handed back through an atomic that the main thread polls.
/// Destroying it waits for the worker, so a run may end in the middle of a check.
class ServiceCheck {
public:
    enum class State { NotStarted, Running, Passed };

    ServiceCheck() = default;
    ~ServiceCheck() { Join(); }
    ServiceCheck(const ServiceCheck&) = delete;
    ServiceCheck& operator=(const ServiceCheck&) = delete;

    /// Starts the check unless one has already started.
    void Start() {
        State expected = State::NotStarted;
        if (!state.compare_exchange_strong(expected, State::Running)) return;
        worker = std::thread([this] {
            std::this_thread::sleep_for(CheckDuration);
            state.store(State::Passed, std::memory_order_release);
        });
    }

    State Current() const { return state.load(std::memory_order_acquire); }

private:
    static constexpr auto CheckDuration = std::chrono::milliseconds(5); ///< As long as a quick local check takes.

    void Join() {
        if (worker.joinable()) worker.join();
    }

    std::atomic<State> state{State::NotStarted};
    std::thread worker;
};

} // namespace engine
