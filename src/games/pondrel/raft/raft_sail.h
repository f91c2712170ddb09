#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/maths/motion_laws.h"
#include "physics/vehicles/vehicle_controller.h"

namespace octolane {

/// Swells the raft's sail with the boat's forward speed.
class PDL_RaftSail : public engine::Component {
public:
    engine::Ref<VehicleController> vehicleController;
    RangeInterpolation speedToSailScale{0, 10, 1, 3.5f, EaseType::QuadInOut}; ///< Units a second to depth scale.

    void OnFrame() override;
};

} // namespace octolane
