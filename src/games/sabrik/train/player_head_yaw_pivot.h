#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/maths/motion_laws.h"
#include "physics/modules/strafe_icm.h"

namespace octolane {

/// Turns the head car's model toward the side it is being dragged to, and back as the strafe is used up.
class SBK_PlayerHeadYawPivot : public engine::Component {
public:
    void OnFrame() override;

    engine::Ref<StrafeICM> strafe;
    RangeInterpolation strafeToYaw{-1, 1, -30, 30}; ///< Units of strafe still to go to degrees of yaw.
    MotionUsingDistance yawMotion{0, 10, 180};      ///< Degrees, and degrees a second.
};

} // namespace octolane
