#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/block_recycler.h"
#include "engine/core/engine_object.h"

namespace engine {

class Component;
struct RoutineRecord;

/// A C++20 coroutine that the engine resumes once per frame, per physics step or after a delay, on the component that
/// started it. It takes its parameters by value, and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        // Frames are recycled: a routine started again and again in play costs no allocation once warm.
        static void* operator new(size_t bytes) { return BlockRecycler::Allocate(bytes); }
        static void operator delete(void* frame, size_t bytes) noexcept { BlockRecycler::Release(frame, bytes); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Transfer {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                    return self.promise().Finished();
                }
                void await_resume() noexcept {}
            };
            return Transfer{};
        }
        void return_void() {}
        void unhandled_exception();

        std::coroutine_handle<> Finished() noexcept;

        std::coroutine_handle<> parent;  ///< The routine that awaits this one, if it is nested.
        RoutineRecord* record = nullptr; ///< The running routine this frame belongs to.
        bool done = false;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }

    /// A nested routine runs at once inside the caller's step; one that ends before its first wait costs no frame.
    auto operator co_await() && {
        struct Nested {
            Routine child;
            bool await_ready() { return !child.handle || child.handle.done(); }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) {
                child.handle.promise().parent = parent;
                child.handle.promise().record = parent.promise().record;
                return child.handle;
            }
            void await_resume() {}
        };
        return Nested{std::move(*this)};
    }

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle(h) {}

    std::coroutine_handle<promise_type> handle;
};

/// Names a started routine. It can be asked at any time; once the routine has ended or stopped it is not running.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Stops the routine; harmless when it has already ended.
    void Stop();

    explicit operator bool() const { return IsRunning(); }

    /// Waits until the routine has ended; goes on at once when it is not running.
    auto operator co_await() const;

    uint32_t Slot() const { return slot; }

    friend bool operator==(RoutineHandle, RoutineHandle) = default;

private:
    friend class RoutineScheduler;
    RoutineHandle(uint32_t slot, uint32_t generation) : slot(slot), generation(generation) {}

    uint32_t slot = 0;
    uint32_t generation = 0;
};

enum class WaitKind : uint8_t { None, Frame, PhysicsStep, EndOfFrame, ScaledSeconds, RealSeconds, Condition, Routine };

/// What a suspended routine waits for.
struct Wait {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> condition; ///< Goes on when it returns true.
    RoutineHandle routine;
};

namespace detail {
void Suspend(std::coroutine_handle<> leaf, Wait wait);
}

/// The awaitable of every wait.
struct WaitFor {
    Wait wait;
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> leaf) { detail::Suspend(leaf, std::move(wait)); }
    void await_resume() const {}
};

/// Goes on in the next frame, never in the frame in which it began.
inline WaitFor NextFrame() { return {Wait{.kind = WaitKind::Frame}}; }
/// Goes on after the next physics step.
inline WaitFor NextPhysicsStep() { return {Wait{.kind = WaitKind::PhysicsStep}}; }
/// Goes on after this frame has been drawn.
inline WaitFor EndOfFrame() { return {Wait{.kind = WaitKind::EndOfFrame}}; }
/// Seconds of scaled game time; stops while the time scale is 0.
inline WaitFor Seconds(double seconds) { return {Wait{.kind = WaitKind::ScaledSeconds, .seconds = seconds}}; }
/// Seconds of real time, whatever the time scale.
inline WaitFor RealSeconds(double seconds) { return {Wait{.kind = WaitKind::RealSeconds, .seconds = seconds}}; }
/// Goes on in the first frame in which the condition holds (tested each frame, first in the next one).
inline WaitFor Until(std::function<bool()> condition) {
    return {Wait{.kind = WaitKind::Condition, .condition = std::move(condition)}};
}
inline WaitFor While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

inline auto RoutineHandle::operator co_await() const {
    struct AwaitRunning {
        RoutineHandle awaited;
        bool await_ready() const { return !awaited.IsRunning(); }
        void await_suspend(std::coroutine_handle<> leaf) {
            Wait wait;
            wait.kind = WaitKind::Routine;
            wait.routine = awaited;
            detail::Suspend(leaf, std::move(wait));
        }
        void await_resume() const {}
    };
    return AwaitRunning{*this};
}

/// Resumes routines at the points of the frame that their waits name. Its state belongs to a run.
class RoutineScheduler {
public:
    /// Binds the routine to its host component and runs it to its first wait.
    static RoutineHandle Start(Component& host, Routine routine);
    /// Stops every routine started on the component.
    static void StopAll(const Component& host);

    static void ResumeFrameWaits();
    static void ResumePhysicsStepWaits();
    static void ResumeEndOfFrameWaits();

    /// Number of routines that have started and not ended, for leak checks.
    static size_t RunningCount();

private:
    friend class RoutineHandle;
    friend struct Routine::promise_type;
    friend void detail::Suspend(std::coroutine_handle<>, Wait);
};

} // namespace engine
