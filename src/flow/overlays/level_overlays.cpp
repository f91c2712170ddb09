/*
 * Shows the panels around a run, each started as a routine by a change of game state. The start
 * panel waits for a touch and sets the game playing; the win panel plays its sequences and moves
 * on to the next level; the lost panel waits for a touch and restarts.
 */
#include "flow/overlays/level_overlays.h"

#include "engine/scene/scene_object.h"
#include "flow/levels/level_flow.h"
#include "flow/state/game_state_machine.h"

namespace octolane {

// Pausing hides the panel without touching its fade, so that unpausing shows it as it was.
void StartLevelOverlay::GameStateChanged(GameState state) {
    if (state == GameState::StartWaiting) StartRoutine(WaitForTouchToStartPlaying());
    if (state == GameState::Pausing && IsDisplayed()) overlay->Object().SetActive(false);
    if (state == GameState::Unpausing && IsDisplayed()) overlay->Object().SetActive(true);
}

engine::Routine StartLevelOverlay::WaitForTouchToStartPlaying() {
    engine::Ref<StartLevelOverlay> self(*this);
    // An optional routine runs to its end before the panel appears.
    if (const PreShow& preShow = OverlayPreShow()) co_await preShow();
    self->Show(false);
    co_await self->startTouchZone->WaitForTouchDown();
    GameStateMachine::Instance()->SetStartPlaying();
    self->Hide(false);
}

void LevelCompleteOverlay::GameStateChanged(GameState state) {
    // A repeated Winning must not start a second presentation, which would advance the level index
    // again.
    if (state == GameState::Winning && !presentation.IsRunning())
        presentation = StartRoutine(ShowAndAnimateSequenceCoroutine());
}

engine::Routine LevelCompleteOverlay::ShowAndAnimateSequenceCoroutine() {
    engine::Ref<LevelCompleteOverlay> self(*this);
    // All sequences are prepared before the panel shows, because they play one after another and
    // the later ones are already on it while they wait.
    for (engine::Ref<AnimatedSequence> sequence : sequences)
        sequence->Initialize();
    Show(false);
    for (engine::Ref<AnimatedSequence> sequence : self->sequences)
        co_await sequence->Play();
    self->Hide(false);
    ILevelFlow& flow = *LevelFlow::Instance();
    // The index advances first, because the flow loads the level of the stored index: after level
    // 3, 4 is stored and then loaded.
    flow.NextLevel();
    flow.LoadAndStart();
}

void LevelLostOverlay::GameStateChanged(GameState state) {
    if (state == GameState::Losing && !presentation.IsRunning())
        presentation = StartRoutine(ShowAndAnimateSequenceCoroutine());
}

engine::Routine LevelLostOverlay::ShowAndAnimateSequenceCoroutine() {
    engine::Ref<LevelLostOverlay> self(*this);
    Show(false);
    co_await self->touchZone->WaitForTouchDown();
    self->Hide(false);
    // The level index is not touched, so the same level is played again.
    LevelFlow::Instance()->Restart();
}

REFLECT(StartLevelOverlay, Overlay) { FIELDS(startTouchZone); }
REFLECT(LevelCompleteOverlay, Overlay) { FIELDS(sequences); }
REFLECT(LevelLostOverlay, Overlay) { FIELDS(touchZone); }

} // namespace octolane
