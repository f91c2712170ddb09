#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "flow/overlays/overlay.h"
#include "flow/sequences/claim_reward_sequence.h"
#include "flow/state/game_state_listener.h"
#include "input/touch/touchable.h"

namespace octolane {

enum class VNK_GameRunState : int32_t;

/// Shows the run's gem count through the gem phase, until the reward is claimed.
class VNK_GameRunGemCounterOverlay : public GameStateListener<Overlay> {
public:
    void OnWake() override;
    void OnDestroy() override;

    engine::Ref<ClaimRewardSequence> claimRewardStateMachine;

private:
    void RunStateChanged(VNK_GameRunState state);
    void GameStateChanged(GameState state) override;
    void ClaimStateChanged(ClaimState state);
};

/// On the first level, asks for a touch before the gem phase begins; on the others, begins it at once.
class VNK_StartGemCollectPhaseOverlay : public Overlay {
public:
    void OnWake() override;
    void OnDestroy() override;

    engine::Ref<Touchable> startTouchZone;

private:
    void RunStateChanged(VNK_GameRunState state);
    engine::Routine WaitForTouchToStartGemCollect();
};

/// Shows the total gem count outside play.
class VNK_TotalGemCounterOverlay : public GameStateListener<Overlay> {
private:
    void GameStateChanged(GameState state) override;
};

} // namespace octolane
