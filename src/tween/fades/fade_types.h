#pragma once

#include <cstdint>

#include "engine/scene/scene_object.h"

namespace octolane {

/// What follows a completed fade-out.
enum class FadeOutEndAction : int32_t { None = 0, Inactive = 1, Destroy = 2 };
/// The same choice, for the fades of single components.
enum class EndAction : int32_t { None = 0, Inactive = 1, Destroy = 2 };
enum class FadeState : int32_t { FadedIn = 0, FadedOut = 1 };
/// A request to a Fade.
enum class TriggerAction : int32_t { On = 0, Off = 1, Switch = 2 };

/// Deactivates the faded object, or detaches and destroys it at the frame's end.
void ApplyEndAction(engine::SceneObject& object, FadeOutEndAction action);
void ApplyEndAction(engine::SceneObject& object, EndAction action);

} // namespace octolane
