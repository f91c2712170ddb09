#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace octolane {

/// A booster lying on the track, waiting to be driven through.
class FNX_Reactor : public engine::Component {};

/// Tells the car which booster the trigger volume it meets belongs to.
class FNX_ReactorTrigger : public engine::Component {
public:
    engine::Ref<FNX_Reactor> booster;
};

} // namespace octolane
