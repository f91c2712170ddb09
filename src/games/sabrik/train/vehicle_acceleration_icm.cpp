/*
 * Ends the drive at the finish: the throttle module goes inactive, acceleration drops to zero and
 * friction brakes the train for a second before the win is tried.
 */
#include "games/sabrik/train/vehicle_acceleration_icm.h"

#include "flow/state/run_end.h"

namespace octolane {

void SBK_VehicleAccelerationICM::EnterFinishZone() { StartRoutine(EnterFinishZoneSequence()); }

engine::Routine SBK_VehicleAccelerationICM::EnterFinishZoneSequence() {
    SetIsActive(false);
    vehicleController->accelerationMultiplier = 0;
    vehicleController->friction = FinishFriction;
    co_await engine::Seconds(SecondsToWin);
    TryWin();
}

REFLECT(SBK_VehicleAccelerationICM, VehicleAccelerationICM) {}

} // namespace octolane
