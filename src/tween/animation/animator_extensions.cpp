#include "tween/animation/animator_extensions.h"

namespace octolane::AnimatorExtensions {

constexpr int AnyState = 0;

bool IsPlaying(const engine::Animator& animator, int stateNameHash, int layerIndex) {
    if (!animator.Enabled() || !animator.IsInitialized()) return false;
    return stateNameHash == AnyState || animator.GetCurrentAnimatorStateInfo(layerIndex).shortNameHash == stateNameHash;
}

bool IsPlaying(const engine::Animator& animator, std::string_view stateName, int layerIndex) {
    return IsPlaying(animator, engine::Animator::StringToHash(stateName), layerIndex);
}

bool IsPlayingAndNotInTransition(const engine::Animator& animator, int stateNameHash, int layerIndex) {
    return IsPlaying(animator, stateNameHash, layerIndex) && !animator.IsInTransition(layerIndex);
}

bool IsPlayingUnsafe(const engine::Animator& animator, int layerIndex) {
    int current = animator.GetCurrentAnimatorStateInfo(layerIndex).shortNameHash;
    return IsPlaying(animator, current, layerIndex);
}

} // namespace octolane::AnimatorExtensions
