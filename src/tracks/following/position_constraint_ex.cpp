/*
 * Limits or copies an object's world coordinates from another transform on each update. The
 * reference is resolved first, then FollowAxis settles each axis by itself, and the position is
 * written once at the end. Nothing is written when there is no transform or all axes are
 * unconstrained.
 */
#include "tracks/following/position_constraint_ex.h"

#include <algorithm>

namespace octolane {

float PositionConstraintEx::FollowAxis(AxisConstraint constraint, int axis, engine::Vector3 position,
                                       engine::Vector3 targetPosition) {
    switch (constraint) {
    case AxisConstraint::Copy: return targetPosition[axis];
    // With the target at 3, an own coordinate of 5 drops to 3 and one of 2 stays.
    case AxisConstraint::FollowMin: return std::min(position[axis], targetPosition[axis]);
    case AxisConstraint::FollowMax: return std::max(position[axis], targetPosition[axis]);
    case AxisConstraint::None: break;
    }
    return position[axis];
}

void PositionConstraintEx::OnUpdate() {
    engine::Transform* resolved = followed.Reference();
    // The resolved reference wins over an earlier AttachTo, even when it resolves to null.
    if (attachedTransform.Get() != resolved) attachedTransform = resolved;
    const AxisConstraint axes[] = {xAxis, yAxis, zAxis};
    const bool constrainsNothing =
        std::all_of(std::begin(axes), std::end(axes), [](AxisConstraint axis) { return axis == AxisConstraint::None; });
    if (!attachedTransform || constrainsNothing) return;
    const engine::Vector3 target = attachedTransform->Position() + attachDecal;
    engine::Vector3 position = GetTransform().Position();
    for (int i = 0; i < 3; ++i)
        position[i] = FollowAxis(axes[i], i, position, target);
    GetTransform().SetPosition(position);
}

REFLECT_ENUM(AxisConstraint, None, Copy, FollowMin, FollowMax)
REFLECT(PositionConstraintEx, UpdateableBehaviour) {
    FIELDS(followed, attachDecal, xAxis, yAxis, zAxis, attachedTransform, isActiveInEditor);
}

} // namespace octolane
