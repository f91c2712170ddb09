/*
 * Runs the reward step as a small state machine. Play opens it with Waiting, a button's
 * ClaimStarted moves it to Started and stores the factor to pay, and the button's ClaimEnded moves
 * it to Ended and pays. Play only watches the state from frame to frame, so the payment does not
 * depend on the routine that waits for it.
 */
#include "flow/sequences/claim_reward_sequence.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "tween/fades/component_fades.h"

namespace octolane {
namespace {
constexpr float SingleClaimDelaySeconds = 2.0f;
} // namespace

void ClaimRewardSequence::OnWake() {
    for (engine::Ref<CurrencyClaimButton> button : {claim, claimX2}) {
        // Once one button has started a claim the state is no longer Waiting, so the other is
        // refused too. The callback tests its Ref because a button may outlast this sequence.
        button->CanClaim = [self = engine::Ref<ClaimRewardSequence>(*this)] { return self && self->CanClaim(); };
        if (totalCounterWidget) button->rewardFXDestination = totalCounterWidget->Object().GetTransform();
        if (CounterWidget* slot = gameRunCounter ? button->SlotCounter() : nullptr) slot->counter = gameRunCounter;
    }
    claim->ClaimStarted.Add(this, &ClaimRewardSequence::ClaimX1Started);
    claimX2->ClaimStarted.Add(this, &ClaimRewardSequence::ClaimX2Started);
    claim->ClaimEnded.Add(this, &ClaimRewardSequence::ClaimFinished);
    claimX2->ClaimEnded.Add(this, &ClaimRewardSequence::ClaimFinished);
}

void ClaimRewardSequence::OnDestroy() {
    for (engine::Ref<CurrencyClaimButton> button : {claim, claimX2})
        if (button) button->CanClaim = nullptr;
    if (claim) {
        claim->ClaimStarted.Remove(this, &ClaimRewardSequence::ClaimX1Started);
        claim->ClaimEnded.Remove(this, &ClaimRewardSequence::ClaimFinished);
    }
    if (claimX2) {
        claimX2->ClaimStarted.Remove(this, &ClaimRewardSequence::ClaimX2Started);
        claimX2->ClaimEnded.Remove(this, &ClaimRewardSequence::ClaimFinished);
    }
}

void ClaimRewardSequence::Initialize() {
    AnimatedSequence::Initialize();
    claim->Object().SetActive(false);
    claimX2->Object().SetActive(false);
}

engine::Routine ClaimRewardSequence::Play() {
    engine::Ref<ClaimRewardSequence> self(*this);
    Object().SetActive(true);
    // Waiting has to be set before the loop below: on a replay the state is still Ended, which
    // would finish the step at once.
    SetState(ClaimState::Waiting);
    StartRoutine(ShowClaimButtons());
    while (self->_state != ClaimState::Ended)
        co_await engine::NextFrame();
    if (self->postClaimDelay > 0) co_await engine::Seconds(self->postClaimDelay);
}

engine::Routine ClaimRewardSequence::ShowClaimButtons() {
    engine::Ref<ClaimRewardSequence> self(*this);
    FadeableExtensions::FadeIn(*claimX2);
    co_await engine::Seconds(SingleClaimDelaySeconds);
    // A doubled claim tapped during the two seconds has already left Waiting, and the single
    // button must not appear after it.
    if (self->_state == ClaimState::Waiting) FadeableExtensions::FadeIn(*self->claim);
}

void ClaimRewardSequence::SetState(ClaimState state) {
    if (state == _state) return;
    _state = state;
    StateChanged.Raise(state);
}

void ClaimRewardSequence::ClaimEnded() {
    FadeableExtensions::FadeOut(*claim);
    FadeableExtensions::FadeOut(*claimX2);
    SetState(ClaimState::Ended);
}

void ClaimRewardSequence::ClaimStarted(int factor) {
    claimedFactor = factor;
    SetState(ClaimState::Started);
}

void ClaimRewardSequence::ClaimFinished() {
    ClaimEnded();
    Pay();
}

// The run value is read when the claim ends, after the pop effect, so that what the run earned meanwhile is paid too.
void ClaimRewardSequence::Pay() {
    // Taking the factor and zeroing it in one step makes a second call pay nothing, as when
    // ClaimEnded still arrives after OnQuit has paid. With a run value of 30, the doubled claim
    // adds 2 * 30 = 60.
    const int factor = std::exchange(claimedFactor, 0);
    if (factor > 0) totalCounter->IncreaseValue(factor * gameRunCounter->Value());
}

void ClaimRewardSequence::OnQuit() {
    if (_state != ClaimState::Started) return;
    Pay();
    SetState(ClaimState::Ended);
}

REFLECT_ENUM(ClaimState, None, Waiting, Started, Ended);
REFLECT(ClaimRewardSequence, AnimatedSequence) {
    FIELDS(claim, claimX2, postClaimDelay, gameRunCounter, totalCounter, totalCounterWidget, _state);
}

} // namespace octolane
