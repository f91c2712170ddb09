/*
 * Places an arrow along its local z by the stick's current value and derives its scale from that
 * same z, keeping no smoothed state between frames.
 */
#include "input/modules/move_direction_arrow_vstick_icm.h"

#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "foundation/maths/math_util.h"

namespace octolane {

REFLECT(MoveDirectionArrowVStickICM, engine::Component) {
    FIELDS(vStickController, directionArrow, directionArrowMinDistance, directionArrowMaxDistance,
           directionArrowScaleZeroDistance, directionArrowScaleOneDistance);
}

void MoveDirectionArrowVStickICM::OnAuthored() { vStickController = GetComponent<VStickInputController>(); }

void MoveDirectionArrowVStickICM::OnFrame() {
    if (!vStickController || !directionArrow) return;
    float z = engine::Mathf::Lerp(directionArrowMinDistance, directionArrowMaxDistance, vStickController->Value());
    engine::Vector3 local = directionArrow->LocalPosition();
    local.z = z;
    directionArrow->SetLocalPosition(local);
    // With the defaults, a stick value of 0.5 gives z = 3.5 and scale 0.5; at rest z = 3 gives
    // scale 0, which hides the arrow.
    float scale = MathUtil::Interpolate(z, directionArrowScaleZeroDistance, directionArrowScaleOneDistance, 0, 1);
    directionArrow->SetLocalScale({scale, scale, scale});
}

} // namespace octolane
