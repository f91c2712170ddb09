#pragma once

#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace octolane {

class SBK_HeadCar;
class SBK_Harvestable;
class SBK_Ore;
class SBK_Rubbish;
class SBK_VehicleAccelerationICM;

/// What happens to what the head car touches: wagons join, ores and rubbish board or are thrown off, the finish
/// ends the run and action zones set the scenery going. It sits on the head car's trigger, so that each touch
/// arrives once.
class SBK_PlayerHeadCarCollisionHandler : public engine::Component {
public:
    void HarvestOre(SBK_Ore& ore);
    void HarvestRubbish(SBK_Rubbish& rubbish);
    /// Throws a copy of the item off to the side.
    void InstantiateThrowable(const engine::Template& throwablePrefab, const SBK_Harvestable& harvestable);

    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<SBK_HeadCar> playerHeadCar;
    engine::Ref<SBK_VehicleAccelerationICM> accelerationController;
};

} // namespace octolane
