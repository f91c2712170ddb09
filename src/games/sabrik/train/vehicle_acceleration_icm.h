#pragma once

#include "engine/core/routine.h"
#include "physics/modules/vehicle_acceleration_icm.h"

namespace octolane {

/// The head car's throttle; at the finish it lets go for good, brakes the train and wins the run.
class SBK_VehicleAccelerationICM : public VehicleAccelerationICM {
public:
    static constexpr float FinishFriction = 2.5f; ///< A second.
    static constexpr float SecondsToWin = 1;

    void EnterFinishZone();
    engine::Routine EnterFinishZoneSequence();
};

} // namespace octolane
