/*
 * Reads the counter from the preference store and writes its changes back after a delay, so that a
 * burst of changes costs one write. WriteValue starts the waiting routine or extends it, while
 * disabling, destroying, quitting and pausing store a waiting value at once.
 */
#include "flow/counters/persistent_int_counter.h"

#include "engine/platform/preference_store.h"
#include "flow/project/game_project.h"

namespace octolane {

void PersistentIntCounter::OnDisable() { FlushPendingWrite(); }
void PersistentIntCounter::OnDestroy() { FlushPendingWrite(); }
void PersistentIntCounter::OnQuit() { FlushPendingWrite(); }

void PersistentIntCounter::OnPause(bool paused) {
    if (paused) FlushPendingWrite();
}

int PersistentIntCounter::GetInitialValue() {
    if (counterName.empty()) return initialValue;
    // A value of another type reads as missing.
    return engine::PreferenceStore::GetInt(PreferenceKey(), initialValue);
}

void PersistentIntCounter::WriteValue() {
    if (postPoneCoroutine.IsRunning()) {
        // The running routine sees this flag when its current wait ends, and then waits one more
        // full period.
        extendPostPone = true;
        return;
    }
    postPoneCoroutine = StartRoutine(PostPoneWriteValue());
}

engine::Routine PersistentIntCounter::PostPoneWriteValue() {
    co_await engine::RealSeconds(PostPoneSeconds);
    while (extendPostPone) {
        extendPostPone = false;
        co_await engine::RealSeconds(PostPoneSeconds);
    }
    // The value is read only now, so this one write covers the changes made during the wait.
    Store();
    postPoneCoroutine = {};
}

std::string PersistentIntCounter::PreferenceKey() const { return GameProject::GetPreferencePath(counterName); }

void PersistentIntCounter::Store() const {
    if (!counterName.empty()) engine::PreferenceStore::SetInt(PreferenceKey(), Value());
}

void PersistentIntCounter::FlushPendingWrite() {
    // A running routine is the sign of an unwritten value; without one there is nothing to store.
    if (!postPoneCoroutine.IsRunning()) return;
    postPoneCoroutine.Stop();
    extendPostPone = false;
    Store();
}

REFLECT(PersistentIntCounter, IntCounter) {}

} // namespace octolane
