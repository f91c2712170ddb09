#include "flow/sequences/claim_reward_sequence.h"

#include "engine/scene/scene_object.h"
#include "tween/fades/component_fades.h"

namespace octolane {
namespace {
constexpr float SingleClaimDelaySeconds = 2.0f;
constexpr int DoubledClaimFactor = 2;
} // namespace

void ClaimRewardSequence::OnWake() {
    for (engine::Ref<CurrencyClaimButton> button : {claim, claimX2}) {
        button->CanClaim = [self = engine::Ref<ClaimRewardSequence>(*this)] { return self && self->CanClaim(); };
        button->ClaimStarted.Add(this, &ClaimRewardSequence::ClaimStarted);
        if (totalCounterWidget) button->rewardFXDestination = totalCounterWidget->Object().GetTransform();
        if (CounterWidget* slot = gameRunCounter ? button->SlotCounter() : nullptr) slot->counter = gameRunCounter;
    }
    claim->ClaimEnded.Add(this, &ClaimRewardSequence::ClaimX1Ended);
    claimX2->ClaimEnded.Add(this, &ClaimRewardSequence::ClaimX2Ended);
}

void ClaimRewardSequence::OnDestroy() {
    for (engine::Ref<CurrencyClaimButton> button : {claim, claimX2}) {
        if (!button) continue;
        button->CanClaim = nullptr;
        button->ClaimStarted.Remove(this, &ClaimRewardSequence::ClaimStarted);
    }
    if (claim) claim->ClaimEnded.Remove(this, &ClaimRewardSequence::ClaimX1Ended);
    if (claimX2) claimX2->ClaimEnded.Remove(this, &ClaimRewardSequence::ClaimX2Ended);
}

void ClaimRewardSequence::Initialize() {
    AnimatedSequence::Initialize();
    claim->Object().SetActive(false);
    claimX2->Object().SetActive(false);
}

engine::Routine ClaimRewardSequence::Play() {
    engine::Ref<ClaimRewardSequence> self(*this);
    Object().SetActive(true);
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

// The run value is read now, after the pop effect, so that what the run earned meanwhile is paid too.
void ClaimRewardSequence::ClaimX1Ended() {
    ClaimEnded();
    totalCounter->IncreaseValue(gameRunCounter->Value());
}

void ClaimRewardSequence::ClaimX2Ended() {
    ClaimEnded();
    totalCounter->IncreaseValue(DoubledClaimFactor * gameRunCounter->Value());
}

REFLECT_ENUM(ClaimState, None, Waiting, Started, Ended);
REFLECT(ClaimRewardSequence, AnimatedSequence) {
    FIELDS(claim, claimX2, postClaimDelay, gameRunCounter, totalCounter, totalCounterWidget, _state);
}

} // namespace octolane
