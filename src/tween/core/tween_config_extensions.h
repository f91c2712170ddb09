#pragma once

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/tweening/tween_config.h"
#include "engine/ui/widgets/graphic.h"

namespace octolane {

/// The system's own property kinds, added to a config as its builders add the engine's; each returns the config.
namespace TweenConfigExtensions {

/// An AnchoredPositionTweenProperty: the target must be a rect transform, or an object or component that has one.
engine::TweenConfig& anchoredPosition(engine::TweenConfig& config, engine::Vector3 endValue, bool isRelative = false);
/// The colour of a UI graphic, reached through its own setter and getter, so the tween may target any object.
engine::TweenConfig& canvasRendererColor(engine::TweenConfig& config, engine::Graphic& renderer, engine::Color endValue,
                                         bool isRelative = false);

} // namespace TweenConfigExtensions
} // namespace octolane
