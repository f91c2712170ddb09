#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "flow/counters/int_counter.h"
#include "flow/hud/number_widgets.h"
#include "flow/sequences/animated_sequence.h"
#include "flow/sequences/currency_claim_button.h"

namespace octolane {

enum class ClaimState : int32_t { None = 0, Waiting = 1, Started = 2, Ended = 3 };

/// The reward step: offers the doubled claim at once and the single one after a while, and pays the run's earnings
/// into the total once.
class ClaimRewardSequence : public AnimatedSequence {
public:
    engine::Event<ClaimState> StateChanged;

    ClaimState State() const { return _state; }

    void Initialize() override;
    engine::Routine Play() override;

    void OnWake() override;
    void OnDestroy() override;
    /// A claim under way is paid at once, so that a program told to end straight after the tap keeps the reward.
    void OnQuit() override;

    engine::Ref<CurrencyClaimButton> claim;   ///< Pays the run value once.
    engine::Ref<CurrencyClaimButton> claimX2; ///< Pays it twice.
    float postClaimDelay = 0.5f;              ///< Seconds of game time after the claim.
    engine::Ref<IntCounter> gameRunCounter;
    engine::Ref<IntCounter> totalCounter;
    engine::Ref<CounterWidget> totalCounterWidget; ///< Where the pop effect flies.

private:
    REFLECT_FRIEND(ClaimRewardSequence);

    void SetState(ClaimState state);
    bool CanClaim() const { return _state == ClaimState::Waiting; }
    void ClaimX1Started() { ClaimStarted(1); }
    void ClaimX2Started() { ClaimStarted(DoubledClaimFactor); }
    void ClaimStarted(int factor);
    void ClaimEnded();
    void ClaimFinished();
    void Pay();
    engine::Routine ShowClaimButtons();

    static constexpr int DoubledClaimFactor = 2;

    ClaimState _state = ClaimState::None;
    int claimedFactor = 0; ///< Times the run value the claim under way pays; 0 once paid.
};

} // namespace octolane
