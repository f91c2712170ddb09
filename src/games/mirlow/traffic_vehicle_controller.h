#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "physics/vehicles/arcade_drivers.h"

namespace octolane {

class MRW_Crossroad;

/// A city car that drives from crossroad to crossroad, taking a random way at each one and keeping to its lane.
class MRW_TrafficVehicleController : public ArcadeVehicleControllerDriveToTarget {
public:
    engine::Ref<MRW_Crossroad> targetCrossroad;
    engine::Ref<MRW_Crossroad> crossroadEnteredInto; ///< Cleared after each choice of the next crossroad.

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Vector3 Position() const;
    engine::Vector3 Direction() const;
    engine::Routine TrafficBehaviour();
    engine::Routine SetTargetCrossroad(engine::Ref<MRW_Crossroad> crossroad);
    engine::Routine DriveThrough(engine::Vector3 point);
};

} // namespace octolane
