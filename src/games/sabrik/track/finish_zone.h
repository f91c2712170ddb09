#pragma once

#include "app/singletons/scene_singleton.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"

namespace octolane {

/// The end of the track, where the train is unloaded.
class SBK_FinishZone : public SceneSingleton<SBK_FinishZone> {
public:
    engine::Ref<engine::Transform> gemDepositSpots;     ///< Its children: where gold and gems land.
    engine::Ref<engine::Transform> rubbishDepositSpots; ///< Its children: where rubbish lands.
};

/// Marks the finish zone's trigger.
class SBK_FinishZoneTrigger : public engine::Component {};

} // namespace octolane
