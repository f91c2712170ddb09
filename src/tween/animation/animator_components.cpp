#include "tween/animation/animator_components.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/scene/scene_object.h"

namespace octolane {

void Animator_WriteDefaultValuesOnDisable::OnWake() { animator = GetComponent<engine::Animator>(); }

void Animator_WriteDefaultValuesOnDisable::OnDisable() {
    if (animator) animator->WriteDefaultValues();
}

void PlayAnimationOnStart::OnStart() {
    if (!playAtStart) return;
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) {
        engine::Log::Error("No Animator found.", this);
        return;
    }
    if (!stateName.empty()) animator->Play(engine::Animator::StringToHash(stateName));
    if (!triggerName.empty()) animator->SetTrigger(engine::Animator::StringToHash(triggerName));
}

void ListenAnimationState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int) {
    if (auto* listener = animator.Object().GetComponent<IAnimationStateListener>()) {
        listener->OnStateExit(state.shortNameHash);
        return;
    }
    engine::Log::Warning("There is no IAnimationStateListener on " + animator.Object().Name(), &animator);
}

REFLECT(Animator_WriteDefaultValuesOnDisable, engine::Component) {}
REFLECT(PlayAnimationOnStart, engine::Component) { FIELDS(playAtStart, stateName, triggerName); }
REFLECT(ListenAnimationState, engine::StateMachineBehaviour) {}

} // namespace octolane
