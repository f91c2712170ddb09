#pragma once

#include <cstdint>

#include "engine/scene/scene_object.h"
#include "engine/tweening/tween_handle.h"
#include "foundation/maths/tween_utils.h"
#include "foundation/scene/game_object_extensions.h"

namespace octolane {

/// What follows a completed ScaleOut.
enum class ScaleOutEndAction : int32_t { None = 0, Inactive = 1, Destroy = 2 };

namespace GameObjectExtensions {

/// Activates the object and grows it from nothing to the scale it has.
engine::TweenHandle ScaleIn(engine::SceneObject& object, float duration, EaseType ease = EaseType::Linear);
/// Scales it uniformly to `scale`, then applies the end action.
engine::TweenHandle ScaleOut(engine::SceneObject& object, float duration,
                             ScaleOutEndAction action = ScaleOutEndAction::Inactive, float scale = 0.0f,
                             bool isRelative = false, EaseType ease = EaseType::Linear);

} // namespace GameObjectExtensions
} // namespace octolane
