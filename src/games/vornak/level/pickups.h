#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace octolane {

/// A ball of nitro on the road: driving through it adds fuel to the car's tank.
class VNK_NitroBall : public engine::Component {
public:
    bool isBigBall = false;
    float value = 1;                     ///< Fuel added.
    engine::Ref<engine::Transform> mesh; ///< Where the effect and the label appear.
};

/// Tells the car which nitro ball the trigger volume it meets belongs to.
class VNK_NitroBallTrigger : public engine::Component {
public:
    engine::Ref<VNK_NitroBall> nitroBall;
};

/// A gem of the gem phase: driving through it adds to the run's gems.
class VNK_Gem : public engine::Component {
public:
    engine::Ref<engine::Transform> mesh; ///< Where the effect appears.
    int value = 1;                       ///< Gems added.
};

/// Tells the car which gem the trigger volume it meets belongs to.
class VNK_GemTrigger : public engine::Component {
public:
    engine::Ref<VNK_Gem> gem;
};

/// Marks the zone at the end of the nitro phase, where the car brakes to a stop.
class VNK_FinishZone : public engine::Component {};

/// The trigger volume of the finish zone.
class VNK_FinishZoneTrigger : public engine::Component {
public:
    engine::Ref<VNK_FinishZone> zone;
};

} // namespace octolane
