/*
 * Implements counted handles to pooled tween records, and the chains and flows built from them. A
 * handle pairs a record with the run it came from; reads go through Live and changes through
 * Writable, so a stale or empty handle answers with defaults and ignores changes. When the last
 * handle lets go, the record returns to the engine's pool. Chains and flows are handles to a
 * timeline record whose items hold their children's handles and so keep those children alive.
 */
#include "engine/tweening/tween_handle.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/tweening/tween_record.h"

namespace engine {

TweenHandle::TweenHandle(TweenRecord* record) : record(record), run(Run::Id()) { Retain(); }

TweenHandle::TweenHandle(const TweenHandle& other) : record(other.record), run(other.run) { Retain(); }

TweenHandle::TweenHandle(TweenHandle&& other) noexcept : record(std::exchange(other.record, nullptr)), run(other.run) {}

TweenHandle& TweenHandle::operator=(const TweenHandle& other) {
    // Release clears the record first, so a self-assignment would lose it.
    if (this == &other) return *this;
    Release();
    record = other.record;
    run = other.run;
    Retain();
    return *this;
}

TweenHandle& TweenHandle::operator=(TweenHandle&& other) noexcept {
    if (this == &other) return *this;
    Release();
    record = std::exchange(other.record, nullptr);
    run = other.run;
    return *this;
}

TweenHandle::~TweenHandle() { Release(); }

// The run is compared before the record is touched, since a pointer from an earlier run leads into
// a pool that is gone.
TweenRecord* TweenHandle::Live() const { return record && run == Run::Id() ? record : nullptr; }

TweenRecord* TweenHandle::Writable() const {
    TweenRecord* live = Live();
    return live && !live->shared ? live : nullptr;
}

void TweenHandle::Retain() {
    if (TweenRecord* live = Live()) ++live->handleCount;
}

void TweenHandle::Release() {
    // A record of an earlier run went with that run's pool.
    TweenRecord* live = Live();
    // Cleared before recycling, so whatever runs during the record's reset finds this handle
    // already empty.
    record = nullptr;
    if (live && --live->handleCount == 0) RecycleTweenRecord(*live);
}

TweenState TweenHandle::State() const {
    TweenRecord* live = Live();
    return live ? live->state : TweenState::Complete;
}

bool TweenHandle::IsRunning() const {
    TweenState state = State();
    return state == TweenState::Running || state == TweenState::Paused;
}

bool TweenHandle::IsEmpty() const { return !Writable(); }

float TweenHandle::Duration() const { return Live() ? record->duration : 0.0f; }
double TweenHandle::TotalDuration() const { return Live() ? record->TotalDuration() : 0.0; }
int TweenHandle::Loops() const { return Live() ? record->loops : 1; }
TweenLoopType TweenHandle::LoopType() const { return Live() ? record->loopType : TweenLoopType::Loop; }
TweenUpdateType TweenHandle::UpdateType() const { return Live() ? record->updateType : TweenUpdateType::Update; }
float TweenHandle::Delay() const { return Live() ? record->delay : 0.0f; }
EaseType TweenHandle::GetEase() const { return Live() ? record->ease : EaseType::Linear; }
EngineObject* TweenHandle::Target() const { return Live() ? record->target.Get() : nullptr; }

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenRecord* live = Writable()) live->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count) {
    if (TweenRecord* live = Writable()) live->loops = count;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, TweenLoopType type) { return SetLoops(count).SetLoopType(type); }

TweenHandle& TweenHandle::SetLoopType(TweenLoopType type) {
    if (TweenRecord* live = Writable()) live->loopType = type;
    return *this;
}

TweenHandle& TweenHandle::SetUpdateType(TweenUpdateType type) {
    if (TweenRecord* live = Writable()) live->updateType = type;
    return *this;
}

TweenHandle& TweenHandle::SetEase(EaseType ease) {
    if (TweenRecord* live = Writable()) {
        live->ease = ease;
        live->easeCurve.reset();
    }
    return *this;
}

TweenHandle& TweenHandle::SetOwner(EngineObject& owner) {
    if (TweenRecord* live = Writable()) live->owner = owner;
    return *this;
}

TweenHandle& TweenHandle::SetOnComplete(CompletionHandler handler) {
    if (TweenRecord* live = Writable()) live->onComplete = std::move(handler);
    return *this;
}

void TweenHandle::Pause() const {
    TweenRecord* live = Writable();
    if (live && live->state == TweenState::Running) live->state = TweenState::Paused;
}

void TweenHandle::Play() const {
    TweenRecord* live = Writable();
    // Only a paused tween resumes. For a chain or flow this changes the state alone:
    // TweenEngine::Register puts it on the engine's list.
    if (!live || live->state != TweenState::Paused) return;
    live->state = TweenState::Running;
    live->ApplyFromAtRegistration();
}

void TweenHandle::Complete() const {
    if (TweenRecord* live = Writable()) live->Complete(false);
}

void TweenHandle::Destroy() const {
    if (TweenRecord* live = Writable()) live->Destroy();
}

void TweenHandle::CompleteAndDestroy() const {
    TweenRecord* live = Writable();
    if (!live) return;
    TweenHandle keep = *this; // the handler may drop the caller's handle
    live->Complete(true);
    // The copy above still holds a count, so this is the same tween's record and not one recycled
    // during Complete.
    live->Destroy();
}

namespace {

constexpr std::string_view InfiniteInChain = "adding a Tween with infinite iterations to a TweenChain is not permitted";
constexpr std::string_view InfiniteInFlow = "adding a Tween with infinite iterations to a TweenFlow is not permitted";

TweenRecord& NewTimeline() {
    TweenRecord& record = AcquireTweenRecord();
    record.kind = TweenRecord::Kind::Timeline;
    record.state = TweenState::Paused; // until registered
    return record;
}

/// Places a child on a timeline; false (and nothing placed) for a child that cannot go there.
bool Place(TweenRecord& timeline, double start, const TweenHandle& tween, std::string_view infiniteError) {
    TweenRecord* child = TweenAccess::Writable(tween);
    // A timeline inside itself would hold its own handle, and its count could never reach zero.
    if (!child || child == &timeline) return false;
    // Endless children have no end to stretch the duration to.
    if (child->loops < 0) {
        Log::Error(infiniteError);
        return false;
    }
    // With a parent set, the engine's next pass drops the child from its own list, and Register
    // refuses it.
    child->parent = &timeline;
    timeline.items.push_back({start, tween, {}});
    // A timeline of 3 seconds grows to 4 for a child of span 2 placed at 2, and stays at 3 for one
    // placed at 0. The span is read at placing; the child's setters do not update the timeline.
    timeline.duration = std::max(timeline.duration, static_cast<float>(start + child->Span()));
    return true;
}

} // namespace

TweenChain::TweenChain() : TweenHandle(&NewTimeline()) {}

TweenChain& TweenChain::Append(const TweenHandle& tween) {
    // The current duration is the start: after an append of span 1 and an insert of span 2 at 5,
    // the next append begins at 7.
    if (TweenRecord* chain = Writable()) Place(*chain, chain->duration, tween, InfiniteInChain);
    return *this;
}

TweenChain& TweenChain::AppendDelay(float seconds) {
    // The gap is only added duration, with no item; a negative delay counts as 0 and cannot pull
    // later appends back.
    if (TweenRecord* chain = Writable()) chain->duration += std::max(seconds, 0.0f);
    return *this;
}

TweenChain& TweenChain::Insert(float seconds, const TweenHandle& tween) {
    if (TweenRecord* chain = Writable()) Place(*chain, seconds, tween, InfiniteInChain);
    return *this;
}

TweenChain& TweenChain::InsertAction(float seconds, std::function<void()> action) {
    if (TweenRecord* chain = Writable()) {
        chain->items.push_back({seconds, {}, std::move(action)});
        // An action past the end lengthens the chain, so that its time lies within the duration.
        chain->duration = std::max(chain->duration, seconds);
    }
    return *this;
}

TweenFlow::TweenFlow() : TweenHandle(&NewTimeline()) {}

TweenFlow& TweenFlow::Add(float seconds, const TweenHandle& tween) {
    // Same placing as TweenChain::Insert; only the error text differs.
    if (TweenRecord* flow = Writable()) Place(*flow, seconds, tween, InfiniteInFlow);
    return *this;
}

} // namespace engine
