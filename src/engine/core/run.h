#pragma once

#include <cstdint>
#include <optional>
#include <thread>
#include <utility>

namespace engine {

/// A run is one life of the engine, from start-up to teardown. Static state (singletons, static events, random
/// sources, caches) lives in RunLocal values, which come back to their initial state when a new run begins, so two
/// runs in one process share nothing.
class Run {
public:
    /// Counts up by one at each new run; 0 before the first.
    static uint64_t Id() { return id; }

    /// Ends the current run's static state: every RunLocal is rebuilt on its next access. The calling thread becomes
    /// the run's main thread.
    static void Begin() {
        ++id;
        mainThread = std::this_thread::get_id();
    }

    /// The thread that began the run: the one that runs its frames.
    static std::thread::id MainThread() { return mainThread; }

private:
    static inline uint64_t id = 0;
    static inline std::thread::id mainThread = std::this_thread::get_id();
};

/// A static value that belongs to a run: built on first access in a run, from the arguments given here.
template <class T>
class RunLocal {
public:
    RunLocal() = default;

    T& Get() {
        if (!value || run != Run::Id()) {
            value.reset();
            value.emplace();
            run = Run::Id();
        }
        return *value;
    }
    T* operator->() { return &Get(); }
    T& operator*() { return Get(); }

private:
    std::optional<T> value;
    uint64_t run = 0;
};

} // namespace engine
