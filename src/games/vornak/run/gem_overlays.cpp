/*
 * Shows and hides three overlays as the run moves on. When the nitro phase ends, one of them
 * starts the gem phase, at once or, at level index 0, after a touch. The StartingGemsCollect state
 * that follows brings up the run's gem counter, which stays until the claim sequence ends. The
 * total counter hides at StartPlaying and returns at FinishPlaying.
 */
#include "games/vornak/run/gem_overlays.h"

#include "flow/levels/level_flow.h"
#include "games/vornak/run/game_run_state_machine.h"

namespace octolane {
namespace {

constexpr double TouchPromptDelaySeconds = 1.0;
constexpr int OnboardingLevelIndex = 0;

bool IsOnboardingLevel() {
    ILevelFlow* flow = LevelFlow::Instance();
    // Without a level flow the answer is no, so the gem phase starts without waiting for a touch.
    return flow && flow->LevelIndex() == OnboardingLevelIndex;
}

} // namespace

void VNK_GameRunGemCounterOverlay::OnWake() {
    GameStateListener::OnWake();
    VNK_GameRunStateMachine::OnStateChanged().Add(this, &VNK_GameRunGemCounterOverlay::RunStateChanged);
    claimRewardStateMachine->StateChanged.Add(this, &VNK_GameRunGemCounterOverlay::ClaimStateChanged);
}

void VNK_GameRunGemCounterOverlay::OnDestroy() {
    VNK_GameRunStateMachine::OnStateChanged().Remove(this, &VNK_GameRunGemCounterOverlay::RunStateChanged);
    // The claim sequence can be destroyed before this overlay, so it is checked before the
    // listener is removed.
    if (claimRewardStateMachine)
        claimRewardStateMachine->StateChanged.Remove(this, &VNK_GameRunGemCounterOverlay::ClaimStateChanged);
    GameStateListener::OnDestroy();
}

void VNK_GameRunGemCounterOverlay::RunStateChanged(VNK_GameRunState state) {
    if (state == VNK_GameRunState::StartingGemsCollect) Show(false);
}

void VNK_GameRunGemCounterOverlay::GameStateChanged(GameState state) {
    // Covers a level that is left before the claim sequence has ended.
    if (state == GameState::Uninitializing) Hide(true);
}

void VNK_GameRunGemCounterOverlay::ClaimStateChanged(ClaimState state) {
    if (state == ClaimState::Ended) Hide(false);
}

void VNK_StartGemCollectPhaseOverlay::OnWake() {
    Overlay::OnWake();
    VNK_GameRunStateMachine::OnStateChanged().Add(this, &VNK_StartGemCollectPhaseOverlay::RunStateChanged);
}

void VNK_StartGemCollectPhaseOverlay::OnDestroy() {
    VNK_GameRunStateMachine::OnStateChanged().Remove(this, &VNK_StartGemCollectPhaseOverlay::RunStateChanged);
}

void VNK_StartGemCollectPhaseOverlay::RunStateChanged(VNK_GameRunState state) {
    if (state != VNK_GameRunState::NitroCollectEnded) return;
    if (IsOnboardingLevel())
        StartRoutine(WaitForTouchToStartGemCollect());
    else
        VNK_GameRunStateMachine::Instance()->StartGemCollect();
}

engine::Routine VNK_StartGemCollectPhaseOverlay::WaitForTouchToStartGemCollect() {
    engine::Ref<VNK_StartGemCollectPhaseOverlay> self(*this);
    self->Show(false);
    // The wait for a touch begins only after this delay: a touch 0.4 seconds after the prompt
    // appears does nothing, one after 1.5 seconds starts the gem phase.
    co_await engine::Seconds(TouchPromptDelaySeconds);
    co_await self->startTouchZone->WaitForTouchDown();
    // Starting the phase first lets the gem counter's overlay be told to show before this prompt
    // is told to hide.
    VNK_GameRunStateMachine::Instance()->StartGemCollect();
    self->Hide(false);
}

void VNK_TotalGemCounterOverlay::GameStateChanged(GameState state) {
    if (state == GameState::StartPlaying) Hide(false);
    if (state == GameState::FinishPlaying) Show(false);
}

REFLECT(VNK_GameRunGemCounterOverlay, Overlay) { FIELDS(claimRewardStateMachine); }
REFLECT(VNK_StartGemCollectPhaseOverlay, Overlay) { FIELDS(startTouchZone); }
REFLECT(VNK_TotalGemCounterOverlay, Overlay) {}

} // namespace octolane
