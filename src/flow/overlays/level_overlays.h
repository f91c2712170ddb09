#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/run.h"
#include "flow/overlays/overlay.h"
#include "flow/sequences/animated_sequence.h"
#include "flow/state/game_state_listener.h"
#include "input/touch/touchable.h"

namespace octolane {

/// Shows the level before play and waits for the first touch to start it.
class StartLevelOverlay : public GameStateListener<Overlay> {
public:
    using PreShow = std::function<engine::Routine()>;
    /// Runs before the overlay shows, when set.
    static PreShow& OverlayPreShow() { return *overlayPreShow; }

    engine::Ref<Touchable> startTouchZone;

private:
    static inline engine::RunLocal<PreShow> overlayPreShow;

    void GameStateChanged(GameState state) override;
    engine::Routine WaitForTouchToStartPlaying();
};

/// After a win, plays its sequences in order, then moves on to the next level.
class LevelCompleteOverlay : public GameStateListener<Overlay> {
public:
    std::vector<engine::Ref<AnimatedSequence>> sequences;

private:
    void GameStateChanged(GameState state) override;
    engine::Routine ShowAndAnimateSequenceCoroutine();

    engine::RoutineHandle presentation; ///< A second end of the same run must not start another.
};

/// After a loss, waits for a touch and restarts the level.
class LevelLostOverlay : public GameStateListener<Overlay> {
public:
    engine::Ref<Touchable> touchZone;

private:
    void GameStateChanged(GameState state) override;
    engine::Routine ShowAndAnimateSequenceCoroutine();

    engine::RoutineHandle presentation; ///< A second end of the same run must not start another.
};

} // namespace octolane
