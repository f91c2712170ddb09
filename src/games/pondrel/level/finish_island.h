#pragma once

#include "app/singletons/scene_singleton.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"

namespace octolane {

/// The island that ends the level: the places of the captain, the crew and the pieces thrown ashore.
class PDL_FinishIsland : public SceneSingleton<PDL_FinishIsland> {
public:
    engine::Ref<engine::Transform> captainSpot;
    engine::Ref<engine::Transform> crewSpots;  ///< Its children, in order, are the crew's places.
    engine::Ref<engine::Transform> raftsSpots; ///< Its children are where the pieces land.
    engine::Ref<engine::Collider> collider;    ///< The ground that catches the pieces, switched on for them.
};

/// Marks the island's landing trigger.
class PDL_FinishIslandTrigger : public engine::Component {};

} // namespace octolane
