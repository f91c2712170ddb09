#pragma once

#include "engine/scene/component.h"

namespace octolane {

/// The end of the track, where the car is launched.
class FNX_FinishZone : public engine::Component {};

/// Marks the finish zone's trigger volume, which starts the launch.
class FNX_FinishZoneTrigger : public engine::Component {};

} // namespace octolane
