#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/maths/motion_laws.h"
#include "input/controllers/input_controller.h"

namespace octolane {

/// Moves a transform on a plane by the drag of a controller: the drag collects, and the object glides after it,
/// fast while much is left and slower near the end.
class MoveToICM : public engine::Component {
public:
    engine::Ref<InputController> inputController; ///< Must be set before waking.
    engine::Ref<engine::Transform> orientationPlane;
    engine::Ref<engine::Transform> movedTransform;
    float movedUnitPerViewportUnit = 15; ///< World units a screen height of drag.
    MotionUsingDistance smoothMove{0, 1, 1, 0, EaseType::Linear};
    bool displayDebug = false;
    engine::Vector3 remainingTranslation; ///< World units still to travel.

    void OnWake() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    void OnDrag();
};

} // namespace octolane
