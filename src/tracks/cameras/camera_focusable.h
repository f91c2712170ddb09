#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "foundation/maths/motion_laws.h"

namespace octolane {

/// Makes its object a member of the camera's target group with a weight that eases toward the one requested,
/// joining the group when the weight rises above 0 and leaving it when the weight is back at 0.
class CameraFocusable : public engine::Component {
public:
    /// The transform is not used; the weight is clamped to [0, 1].
    void SetWeight(engine::Transform* transform, float weight);
    /// Applies a weight to the group at once.
    void InternalSetWeight(float weight);

    MotionUsingDistance weightMotion; ///< Law by which the weight moves toward its target.
    float targetWeight = 0;
    float currentWeight = 0;
    int targetIndexInGroup = -1; ///< −1 while not a member.

private:
    REFLECT_FRIEND(CameraFocusable);

    engine::Routine SetWeightCoroutine();

    engine::RoutineHandle setWeightCoroutine;
};

} // namespace octolane
