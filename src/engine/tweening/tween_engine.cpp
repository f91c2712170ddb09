#include "engine/tweening/tween_engine.h"

#include <deque>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/run.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tweening/tween_record.h"

namespace engine {
namespace {

constexpr size_t ExpectedTweens = 256; ///< Records and room made up front, so that play does not grow the pool.
constexpr size_t RoomInARecord = 2;    ///< Properties and items a new record has room for, whatever it becomes.

/// The tween engine's foothold in the frame: it advances each clock in its phase.
class TweenHost : public Component {
public:
    void OnFrame() override {
        TweenEngine::RunPass(TweenUpdateType::Update, Time::Delta());
        TweenEngine::RunPass(TweenUpdateType::TimeScaleIndependentUpdate, Time::UnscaledDelta());
    }
    void OnLateFrame() override { TweenEngine::RunPass(TweenUpdateType::LateUpdate, Time::Delta()); }
    void OnPhysicsStep() override { TweenEngine::RunPass(TweenUpdateType::FixedUpdate, Time::Delta()); }
};

/// The engine's state in a run: the record pool, the registered handles and the host.
struct TweenEngineState {
    std::deque<TweenRecord> records; // a deque keeps addresses as it grows
    std::vector<TweenRecord*> free;
    std::vector<TweenHandle> running;
    std::vector<TweenHandle> pending; ///< Registered since the last pass began; they run from the next.
    Ref<SceneObject> host;
    TweenHandle empty;

    TweenEngineState() {
        running.reserve(ExpectedTweens);
        pending.reserve(ExpectedTweens);
        free.reserve(ExpectedTweens);
        // Made up front too, so that a moment of play with more tweens than ever before costs nothing.
        for (size_t i = 0; i < ExpectedTweens; ++i)
            free.push_back(&Make());
    }

    // Recycled records swap roles, a chain's becoming a single tween's: each is ready for both.
    TweenRecord& Make() {
        TweenRecord& made = records.emplace_back();
        made.properties.reserve(RoomInARecord);
        made.items.reserve(RoomInARecord);
        return made;
    }

    TweenRecord& Acquire() {
        if (free.empty()) return Make();
        TweenRecord* record = free.back();
        free.pop_back();
        return *record;
    }

    void EnsureHost() {
        if (host) return;
        SceneObject& object = SceneObject::Create("Tween Engine");
        object.AddComponent<TweenHost>();
        World::KeepAcrossLoads(object);
        host = object;
    }
};

RunLocal<TweenEngineState> state;

TweenEngineState& State() {
    TweenEngineState& current = *state;
    if (!TweenAccess::Live(current.empty)) {
        TweenRecord& record = current.Acquire();
        record.state = TweenState::Complete;
        record.shared = true;
        current.empty = TweenAccess::Adopt(record);
    }
    return current;
}

bool IsFinished(const TweenHandle& handle) {
    TweenRecord* record = TweenAccess::Live(handle);
    return !record || record->parent || record->state == TweenState::Complete || record->state == TweenState::Destroyed;
}

void Enlist(const TweenHandle& handle) {
    TweenRecord* record = TweenAccess::Live(handle);
    if (record->enlisted) return;
    record->enlisted = true;
    TweenEngineState& current = State();
    current.EnsureHost();
    current.pending.push_back(handle);
}

void Delist(TweenHandle& handle) {
    if (TweenRecord* record = TweenAccess::Live(handle)) record->enlisted = false;
    handle = TweenHandle();
}

} // namespace

REFLECT(TweenHost, Component) {}

TweenRecord& AcquireTweenRecord() { return State().Acquire(); }

void RecycleTweenRecord(TweenRecord& record) {
    record.Reset();
    state->free.push_back(&record);
}

TweenHandle TweenEngine::Single(EngineObject* target, float duration, TweenConfig& config, bool isFrom) {
    TweenRecord& record = AcquireTweenRecord();
    TweenHandle handle = TweenAccess::Adopt(record);
    record.duration = duration;
    record.isFrom = isFrom;
    record.target = target;
    record.delay = config.delay;
    record.loops = config.loops;
    record.loopType = config.loopType;
    record.ease = config.ease;
    record.easeCurve = std::move(config.easeCurve);
    record.updateType = config.updateType;
    record.onComplete = std::move(config.onComplete);
    record.state = TweenState::Running;
    for (auto& property : config.properties) {
        property->Init(record);
        if (property->ValidateTarget(target)) record.properties.push_back(std::move(property));
    }
    config.properties.clear();
    record.ApplyFromAtRegistration();
    Enlist(handle);
    return handle;
}

TweenHandle TweenEngine::To(EngineObject& target, float duration, TweenConfig& config) {
    return Single(&target, duration, config, false);
}

TweenHandle TweenEngine::From(EngineObject& target, float duration, TweenConfig& config) {
    return Single(&target, duration, config, true);
}

TweenHandle TweenEngine::Untargeted(float duration, TweenConfig& config) {
    return Single(nullptr, duration, config, false);
}

void TweenEngine::Register(const TweenHandle& handle) {
    TweenRecord* record = TweenAccess::Writable(handle);
    if (!record || record->parent || record->state == TweenState::Destroyed) return;
    if (record->kind == TweenRecord::Kind::Timeline) record->state = TweenState::Running;
    Enlist(handle);
}

std::vector<TweenHandle> TweenEngine::TweensOf(const EngineObject& target) {
    std::vector<TweenHandle> found;
    TweenEngineState& current = State();
    for (const auto* list : {&current.running, &current.pending})
        for (const TweenHandle& handle : *list) {
            TweenRecord* record = TweenAccess::Live(handle);
            if (record && !IsFinished(handle) && record->kind == TweenRecord::Kind::Single &&
                record->target.Get() == &target)
                found.push_back(handle);
        }
    return found;
}

size_t TweenEngine::LiveCount() {
    const TweenEngineState& current = State();
    return current.records.size() - current.free.size() - 1;
}

void TweenEngine::KillAll() {
    TweenEngineState& current = State();
    for (const auto* list : {&current.running, &current.pending})
        for (const TweenHandle& handle : *list)
            handle.Destroy();
}

void TweenEngine::Destroy(TweenHandle& tween) {
    tween.Destroy();
    tween = TweenHandle();
}

TweenHandle TweenEngine::EmptyTween() { return State().empty; }

void TweenEngine::RunPass(TweenUpdateType clock, double seconds) {
    TweenEngineState& current = State();
    for (TweenHandle& handle : current.pending)
        current.running.push_back(std::move(handle));
    current.pending.clear();

    // By index: handlers register into `pending`, never into the list being walked.
    for (size_t i = 0; i < current.running.size(); ++i) {
        TweenRecord* record = TweenAccess::Live(current.running[i]);
        if (!record || record->parent || record->updateType != clock) continue;
        try {
            record->Advance(seconds);
        } catch (const std::exception& error) {
            Log::Error(fmt::format("A tween failed and was destroyed: {}", error.what()), record->target.Get());
            record->Destroy();
        }
        // Let go at once, so that the tweens that its handlers make next in this pass can reuse its record.
        if (IsFinished(current.running[i])) Delist(current.running[i]);
    }
    std::erase_if(current.running, [](TweenHandle& handle) {
        if (!IsFinished(handle)) return false;
        Delist(handle);
        return true;
    });
}

} // namespace engine
