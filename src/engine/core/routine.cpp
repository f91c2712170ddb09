/*
 * Runs coroutines in steps, each tied to a host component and kept in a numbered record. Starting
 * one takes a free slot and resumes it at once; when it waits, the suspension stores the innermost
 * coroutine in the record and queues its slot and generation. The passes for frames, physics steps
 * and frame ends take their queue, drop entries whose generation is stale, end routines whose host
 * cannot run and resume those that are due. A record left without a stored coroutine after a step
 * has ended, and its slot is freed for reuse under a higher generation.
 */
#include "engine/core/routine.h"

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct RoutineRecord {
    uint32_t generation = 1;
    bool running = false;
    bool executing = false;
    bool stopRequested = false;
    Routine root;
    // The innermost suspended coroutine, which may be a nested child of root. Empty during a step
    // until the next wait fills it.
    std::coroutine_handle<> leaf;
    Wait wait;
    uint64_t waitFrame = 0;
    double wakeTime = 0;
    ObjectHandle host;
    uint32_t slot = 0;
};

namespace {

struct Queued {
    uint32_t slot;
    uint32_t generation;
};

// Records sit behind pointers because promises and callers up the stack keep their addresses while
// the vector grows, as when a routine starts another.
struct Routines {
    std::vector<std::unique_ptr<RoutineRecord>> records = [] {
        std::vector<std::unique_ptr<RoutineRecord>> r;
        r.push_back(std::make_unique<RoutineRecord>()); // slot 0 names no routine
        return r;
    }();
    std::vector<uint32_t> freeSlots;
    std::vector<Queued> frameQueue, stepQueue, endQueue, scratch;
    // The record whose step is on top of the stack; a wait attaches itself to this one.
    RoutineRecord* current = nullptr;
    size_t running = 0;
};

RunLocal<Routines> routines;

/// Records made at once when every record is running: the few a level starts as it loads then serve its play.
constexpr size_t RecordsMadeAtOnce = 16;

// The free slots and the queues have room for every record, so that waiting or ending never allocates.
void MakeRecords(Routines& r) {
    const size_t first = r.records.size();
    for (size_t k = 0; k < RecordsMadeAtOnce; ++k)
        r.records.push_back(std::make_unique<RoutineRecord>());
    for (std::vector<Queued>* queue : {&r.frameQueue, &r.stepQueue, &r.endQueue, &r.scratch})
        queue->reserve(r.records.size());
    r.freeSlots.reserve(r.records.size());
    // The lowest slot is taken first.
    for (size_t slot = r.records.size(); slot-- > first;)
        r.freeSlots.push_back(static_cast<uint32_t>(slot));
}

RoutineRecord* Find(uint32_t slot, uint32_t generation) {
    Routines& r = *routines;
    if (slot == 0 || slot >= r.records.size()) return nullptr;
    RoutineRecord* record = r.records[slot].get();
    return record->generation == generation && record->running ? record : nullptr;
}

// Marks the record as ended before any frame dies, so a second call returns early and old handles
// and queue entries no longer match. The local root lives until the closing brace: destructors of
// the coroutine's variables run when the slot is already free.
void Release(RoutineRecord& record) {
    Routines& r = *routines;
    if (!record.running) return;
    record.running = false;
    record.stopRequested = false;
    record.leaf = {};
    record.wait = {};
    ++record.generation;
    --r.running;
    Routine root = std::move(record.root); // destroys the frames, and with them any nested routines
    r.freeSlots.push_back(record.slot);
}

// Nests: if A starts B during its step, current is B until B waits or ends, then A again. The leaf
// is emptied first, so finding it still empty afterwards means that the routine ended without
// another wait.
void Resume(RoutineRecord& record) {
    Routines& r = *routines;
    RoutineRecord* previous = r.current;
    r.current = &record;
    record.executing = true;
    std::coroutine_handle<> leaf = std::exchange(record.leaf, {});
    leaf.resume();
    record.executing = false;
    r.current = previous;
    if (record.stopRequested || !record.leaf) Release(record);
}

bool HostCanRun(const RoutineRecord& record) {
    auto* host = static_cast<Component*>(ObjectTable::Find(record.host));
    return host && !host->IsDestroying() && host->Object().ActiveInHierarchy();
}

// A wait begun in frame 10 passes from frame 11. A wait of 1.5 seconds begun at 4.0 passes in the
// first pass at 5.5 or later; timed waits have no frame test. An empty condition is never met.
bool IsReady(const RoutineRecord& record) {
    const Wait& wait = record.wait;
    switch (wait.kind) {
    case WaitKind::Frame: return Time::FrameCount() > record.waitFrame;
    case WaitKind::ScaledSeconds: return Time::Elapsed() >= record.wakeTime;
    case WaitKind::RealSeconds: return Time::UnscaledElapsed() >= record.wakeTime;
    case WaitKind::Condition: return Time::FrameCount() > record.waitFrame && wait.condition && wait.condition();
    case WaitKind::Routine: return !wait.routine.IsRunning();
    default: return true;
    }
}

std::vector<Queued>& QueueFor(WaitKind kind) {
    Routines& r = *routines;
    if (kind == WaitKind::PhysicsStep) return r.stepQueue;
    if (kind == WaitKind::EndOfFrame) return r.endQueue;
    return r.frameQueue;
}

// Walks a queue as it stood when the pass began; what is not ready, and what is queued during the pass, waits on.
void ResumeQueue(std::vector<Queued>& queue, bool testReadiness) {
    Routines& r = *routines;
    std::vector<Queued> pass;
    // Borrows the scratch buffer, so the queue keeps a reserved one to fill during the pass.
    pass.swap(r.scratch);
    pass.clear();
    pass.swap(queue);
    for (const Queued& entry : pass) {
        RoutineRecord* record = Find(entry.slot, entry.generation);
        if (!record || record->executing) continue;
        if (!HostCanRun(*record)) {
            // A host that is gone, being destroyed or inactive ends the routine; it does not pause
            // it until the host is active again.
            Release(*record);
            continue;
        }
        if (testReadiness) {
            bool ready = false;
            try {
                ready = IsReady(*record);
            } catch (const std::exception& error) {
                Log::Error(fmt::format("A routine's wait condition failed: {}", error.what()),
                           ObjectTable::Find(record->host));
                // A throwing condition ends its own routine only, and the pass goes on to the next
                // entry.
                Release(*record);
                continue;
            }
            if (!ready) {
                queue.push_back(entry);
                continue;
            }
        }
        Resume(*record);
    }
    pass.clear();
    r.scratch.swap(pass);
}

} // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

void Routine::promise_type::unhandled_exception() {
    EngineObject* host = record ? ObjectTable::Find(record->host) : nullptr;
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("A routine stopped on an exception: {}", error.what()), host);
    } catch (...) {
        Log::Error("A routine stopped on an exception", host);
    }
    // Ends the whole chain: an exception in a nested routine neither reaches nor resumes the one
    // awaiting it.
    if (record) record->stopRequested = true;
}

// Runs at final suspension. A nested routine hands control straight to its parent within the same
// step; otherwise the no-op handle returns control to Resume, which releases the record.
std::coroutine_handle<> Routine::promise_type::Finished() noexcept {
    done = true;
    if (parent && !(record && record->stopRequested)) return parent;
    return std::noop_coroutine();
}

void detail::Suspend(std::coroutine_handle<> leaf, Wait wait) {
    Routines& r = *routines;
    RoutineRecord* record = r.current;
    if (!record) {
        Log::Error("A routine waited outside the engine's resumption; start it with StartRoutine");
        return;
    }
    record->leaf = leaf;
    record->waitFrame = Time::FrameCount();
    if (wait.kind == WaitKind::ScaledSeconds) record->wakeTime = Time::Elapsed() + wait.seconds;
    if (wait.kind == WaitKind::RealSeconds) record->wakeTime = Time::UnscaledElapsed() + wait.seconds;
    WaitKind kind = wait.kind;
    record->wait = std::move(wait);
    uint32_t slot = record->slot;
    // The generation lets a later pass recognise that the routine was stopped meanwhile.
    QueueFor(kind).push_back({slot, record->generation});
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!routine.handle) return {};
    Routines& r = *routines;
    if (r.freeSlots.empty()) MakeRecords(r);
    const uint32_t slot = r.freeSlots.back();
    r.freeSlots.pop_back();
    RoutineRecord& record = *r.records[slot];
    record.slot = slot;
    record.running = true;
    record.host = host.Handle();
    record.root = std::move(routine);
    record.root.handle.promise().record = &record;
    record.leaf = record.root.handle;
    ++r.running;
    // Made before the first step, which may already end the routine and raise the generation.
    // Taken afterwards, the handle would match the next routine in this slot.
    RoutineHandle handle(slot, record.generation);
    Resume(record);
    return handle;
}

void RoutineScheduler::StopAll(const Component& host) {
    Routines& r = *routines;
    for (auto& record : r.records) {
        // A released record keeps its old host, hence the test for running.
        if (!record->running || record->host != host.Handle()) continue;
        if (record->executing)
            record->stopRequested = true;
        else
            Release(*record);
    }
}

// Only frame waits are tested for readiness; for the other two queues the pass itself is the event
// awaited.
void RoutineScheduler::ResumeFrameWaits() { ResumeQueue(routines->frameQueue, true); }
void RoutineScheduler::ResumePhysicsStepWaits() { ResumeQueue(routines->stepQueue, false); }
void RoutineScheduler::ResumeEndOfFrameWaits() { ResumeQueue(routines->endQueue, false); }

size_t RoutineScheduler::RunningCount() { return routines->running; }

bool RoutineHandle::IsRunning() const { return Find(slot, generation) != nullptr; }

// A routine that stops itself runs on to its next wait or its end, since its frame cannot be
// destroyed while it executes; Resume then releases it.
void RoutineHandle::Stop() {
    RoutineRecord* record = Find(slot, generation);
    if (!record) return;
    if (record->executing)
        record->stopRequested = true;
    else
        Release(*record);
}

} // namespace engine
