#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "foundation/maths/motion_laws.h"
#include "input/controllers/vstick_input_controller.h"

namespace octolane {

/// Moves a transform on a plane at a speed set by a virtual stick, and turns another to face the motion.
class MoveByVStickICM : public engine::Component {
public:
    engine::Ref<VStickInputController> vStickController; ///< Must be set before waking.
    engine::Ref<engine::Transform> orientationPlane;
    engine::Ref<engine::Transform> movedTransform;
    engine::Ref<engine::Transform> orientedTransform;
    RangeInterpolation inputValueToSpeed{0, 1, 2, 2}; ///< Stick value to world units a second.
    engine::Vector3 displacementForce;                ///< World units a second.

    /// Applies one frame's displacement; a derived module may apply it otherwise.
    virtual void MoveOf(engine::Vector3 displacement);

    void OnAuthored() override;
    void OnWake() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    void OnVStickUpdate(engine::Vector2 direction, float strength);
};

} // namespace octolane
