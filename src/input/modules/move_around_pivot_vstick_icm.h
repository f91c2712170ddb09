#pragma once

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "foundation/maths/motion_laws.h"
#include "input/controllers/vstick_input_controller.h"

namespace octolane {

/// Places a transform around a pivot, offset along the stick's direction by a distance that grows with its value.
class MoveAroundPivotVStickICM : public UpdateableBehaviour {
public:
    engine::Ref<VStickInputController> vStickController;
    engine::Ref<engine::Transform> movedTransform;
    engine::Ref<engine::Transform> pivotTransform;
    engine::Ref<engine::Transform> orientationPlane;
    RangeInterpolation viewportDeltaToDistance{0, 1, 0.05f, 1}; ///< Stick value to world units.

    void OnAuthored() override;

protected:
    void OnUpdate() override;
};

} // namespace octolane
