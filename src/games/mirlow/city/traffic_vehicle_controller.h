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
    engine::Ref<engine::Transform> laneAim; ///< What the steering looks at: a little ahead on the lane, or the target.

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnControllerPreFixedUpdate() override;

private:
    /// Whether something that can move stands just ahead, and the car has not yet waited for it too long.
    bool GivesWay();
    /// Aims, and steers, a little ahead on the lane rather than at its far end, so that a car shoved aside finds its
    /// lane again before its corner catches a kerb.
    void KeepToTheLane();

    engine::Vector3 Position() const;
    engine::Vector3 Direction() const;
    engine::Routine TrafficBehaviour();
    engine::Routine SetTargetCrossroad(engine::Ref<MRW_Crossroad> crossroad);
    engine::Routine DriveThrough(engine::Vector3 point);

    float _secondsGivingWay = 0;    ///< Game seconds spent waiting for what is ahead, then pushing on regardless.
    engine::Vector3 _laneDirection; ///< Flat and of unit length along the lane being driven; zero off a lane.
};

} // namespace octolane
