#pragma once

#include <vector>

#include "engine/core/engine_object.h"
#include "engine/scene/scene_object.h"
#include "engine/tweening/tween_handle.h"
#include "foundation/scene/game_object_extensions.h"

namespace octolane::TweenExtensions {

/// The registered single tweens whose target is the object itself (not its transform or components); tweens inside
/// chains and flows are not found.
std::vector<engine::TweenHandle> getTweens(const engine::SceneObject& object);

/// Pauses, then destroys, every registered single tween whose target is exactly this object.
void killTweening(engine::EngineObject& object);
void killAllTweenings(engine::EngineObject& object);
/// The tweens of the object, of its transform and of its renderer's material, and with RecurseOnChildren the same
/// for every descendant.
void killAllTweening(engine::SceneObject& object, RecurseOption recurseOption = RecurseOption::SelfOnly);

} // namespace octolane::TweenExtensions
