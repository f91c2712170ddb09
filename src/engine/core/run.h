#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/block_recycler.h"

namespace engine {

/// What a run-local value offers the run that ends it.
class RunLocalValue {
public:
    virtual void EndOfRun() = 0;

protected:
    ~RunLocalValue() = default;
};

/// A run is one life of the engine, from start-up to teardown. Static state (singletons, static events, random
/// sources, caches) lives in RunLocal values, which come back to their initial state when a new run begins, so two
/// runs in one process share nothing.
class Run {
public:
    /// Counts up by one at each new run; 0 before the first.
    static uint64_t Id() { return id; }

    /// Ends the current run and begins the next: the end hooks run, then every run-local value of the run is
    /// destroyed, the latest made first; each is made again on its next access. The calling thread becomes the run's
    /// main thread.
    static void Begin() {
        for (void (*hook)() : EndHooks())
            hook();
        // Destroying one value may touch another; what it makes again is destroyed in turn.
        while (!Live().empty()) {
            RunLocalValue* value = Live().back();
            Live().pop_back();
            value->EndOfRun();
        }
        ++id;
        mainThread = std::this_thread::get_id();
    }

    /// The thread that began the run: the one that runs its frames.
    static std::thread::id MainThread() { return mainThread; }

    /// A function that ends what is left of a run before its values go (the world tears its scenes down). Registered
    /// once, at program start.
    static void AddEndHook(void (*hook)()) { EndHooks().push_back(hook); }

    /// Run-local values register themselves when they are made. The list has room for every value declared, so that
    /// one first made in play costs no allocation.
    static void Track(RunLocalValue& value) {
        std::vector<RunLocalValue*>& live = Live();
        if (live.capacity() < declared) live.reserve(declared + DeclaredLate);
        live.push_back(&value);
    }
    /// Each run-local value counts itself as the program starts.
    static void Declare() { ++declared; }

private:
    static std::vector<void (*)()>& EndHooks() {
        static std::vector<void (*)()> hooks;
        return hooks;
    }
    static std::vector<RunLocalValue*>& Live() {
        static std::vector<RunLocalValue*> live;
        return live;
    }

    static inline uint64_t id = 0;
    static inline size_t declared = 0; ///< Run-local values in the program: the most that a run can make.
    /// Values declared inside functions, which count themselves only once they are first reached.
    static constexpr size_t DeclaredLate = 16;
    static inline std::thread::id mainThread = std::this_thread::get_id();
};

/// A static value that belongs to a run: made on first access in a run, destroyed when the run ends.
template <class T>
class RunLocal final : public RunLocalValue {
public:
    RunLocal() { Run::Declare(); }
    RunLocal(const RunLocal&) = delete;
    RunLocal& operator=(const RunLocal&) = delete;

    /// Inline and short: every handle lookup and every singleton goes through here, and only the first access of a
    /// run makes the value.
    T& Get() {
        if (value && run == Run::Id()) [[likely]]
            return *value;
        return Renew();
    }
    T* operator->() { return &Get(); }
    T& operator*() { return Get(); }

    /// The value is taken out before it is destroyed, so that what its destructor touches of it finds a new one.
    void EndOfRun() override {
        Held ending = std::move(value);
        ending.reset();
    }

private:
    [[gnu::noinline]] T& Renew() {
        EndOfRun();
        value = Make();
        run = Run::Id();
        Run::Track(*this);
        return *value;
    }

    static constexpr bool Recycled = alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__;

    struct Deleter {
        void operator()(T* held) const noexcept {
            if constexpr (Recycled) {
                held->~T();
                BlockRecycler::Release(held, sizeof(T));
            } else {
                delete held;
            }
        }
    };
    using Held = std::unique_ptr<T, Deleter>;

    // A value first met in play (a source of random numbers, an empty singleton slot) takes a recycled block, which
    // the recycler keeps stocked as levels load, rather than the heap.
    static Held Make() {
        if constexpr (Recycled) {
            void* block = BlockRecycler::Allocate(sizeof(T));
            try {
                return Held(new (block) T());
            } catch (...) {
                BlockRecycler::Release(block, sizeof(T));
                throw;
            }
        } else {
            return Held(new T());
        }
    }

    Held value;
    uint64_t run = 0;
};

} // namespace engine
