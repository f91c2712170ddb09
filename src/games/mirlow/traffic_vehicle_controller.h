#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "physics/vehicles/arcade_drivers.h"

namespace octolane {

class MRW_Crossroad;

/// A city car that drives from crossroad to crossroad, taking a random way at each one and keeping to its lane,
/// and that gives way to whatever moves in front of it: to the taxi for as long as it stands there, to anything else
/// for a while.
class MRW_TrafficVehicleController : public ArcadeVehicleControllerDriveToTarget {
public:
    engine::Ref<MRW_Crossroad> targetCrossroad;
    engine::Ref<MRW_Crossroad> crossroadEnteredInto; ///< Cleared after each choice of the next crossroad.

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnControllerPreFixedUpdate() override;

private:
    /// Whether something that can move stands just ahead, and the car has not yet waited for it too long.
    bool GivesWay();

    engine::Vector3 Position() const;
    engine::Vector3 Direction() const;
    engine::Routine TrafficBehaviour();
    engine::Routine SetTargetCrossroad(engine::Ref<MRW_Crossroad> crossroad);
    engine::Routine DriveThrough(engine::Vector3 point);

    float _secondsGivingWay = 0; ///< Game seconds spent waiting for what is ahead, then pushing on regardless.
};

} // namespace octolane
