#pragma once

#include <cstdint>

#include "app/scenes/scene_reference.h"
#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"

namespace octolane {

/// How one axis of a constrained object answers the object it is attached to.
enum class AxisConstraint : int32_t {
    None = 0,      ///< Keeps its own coordinate.
    Copy = 1,      ///< Takes the attached one's.
    FollowMin = 2, ///< Stays at or below it.
    FollowMax = 3, ///< Stays at or above it.
};

/// Holds an object's position to another's, axis by axis, without parenting.
class PositionConstraintEx : public UpdateableBehaviour {
public:
    /// Lasts until the next update unless `followed` resolves to the same transform.
    void AttachTo(engine::Transform* transform) { attachedTransform = transform; }
    static float FollowAxis(AxisConstraint constraint, int axis, engine::Vector3 position,
                            engine::Vector3 targetPosition);

    void OnUpdate() override;

    TransformReference followed;
    engine::Vector3 attachDecal; ///< Added to the attached object's position.
    AxisConstraint xAxis = AxisConstraint::Copy;
    AxisConstraint yAxis = AxisConstraint::Copy;
    AxisConstraint zAxis = AxisConstraint::Copy;
    engine::Ref<engine::Transform> attachedTransform;
    bool isActiveInEditor = false;
};

} // namespace octolane
