#pragma once

#include <string_view>

#include "engine/animation/animator.h"

namespace octolane::AnimatorExtensions {

/// Whether the layer's current state is the one of that hash (0: any state); false for an animator that is disabled
/// or not initialised.
bool IsPlaying(const engine::Animator& animator, int stateNameHash, int layerIndex = 0);
bool IsPlaying(const engine::Animator& animator, std::string_view stateName, int layerIndex = 0);
/// Playing, and not blending into or out of it.
bool IsPlayingAndNotInTransition(const engine::Animator& animator, int stateNameHash, int layerIndex = 0);
/// Whether the animator plays whatever state it is in: it reads the state even when it cannot answer.
bool IsPlayingUnsafe(const engine::Animator& animator, int layerIndex = 0);

} // namespace octolane::AnimatorExtensions
