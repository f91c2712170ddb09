#pragma once

#include <string>

#include "engine/core/routine.h"
#include "flow/counters/int_counter.h"

namespace octolane {

/// A counter kept across launches under the game's key for its name. Writes wait for a burst of changes to end; a
/// write still waiting is made at once when the counter is disabled, destroyed or paused, or the application quits.
class PersistentIntCounter : public IntCounter {
public:
    /// Whether a change waits to be written.
    bool IsWritePending() const { return postPoneCoroutine.IsRunning(); }

    void OnDisable() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

protected:
    int GetInitialValue() override;
    void WriteValue() override;

private:
    static constexpr double PostPoneSeconds = 0.25; ///< Real time.

    engine::Routine PostPoneWriteValue();
    std::string PreferenceKey() const;
    void Store() const;
    void FlushPendingWrite();

    engine::RoutineHandle postPoneCoroutine;
    bool extendPostPone = false; ///< A change came while a write was waiting.
};

} // namespace octolane
