#pragma once

#include "engine/math/vector2.h"
#include "foundation/maths/motion_laws.h"
#include "foundation/scene/game_object_extensions.h"
#include "foundation/vectors/axes.h"

namespace engine {
class Rigidbody;
class Transform;
} // namespace engine

namespace octolane {

/// A strafe law: drags collect into a translation that is drained frame by frame under a motion law.
struct StrafeByDragParameters {
    float unitPerViewportUnit = 1; ///< World units a screen height of drag.
    MotionUsingDistance smoothTranslationApply{0, 1, 10, 0, EaseType::Linear};
    engine::Vector2 accumulatedTranslation; ///< Strafe still to apply, world units on the strafe plane.
    bool displayDebug = false;

    void AddStrafe(engine::Vector2 viewportUnitDelta);
    /// Adds this frame's drained step to the body's velocity, so that the body travels it within the frame.
    void ApplyStrafeTo(engine::Rigidbody& rigidbody, SpacePlane spacePlane);
    /// Adds this frame's drained step to the transform's world position; the space has no effect.
    void ApplyStrafeTo(engine::Transform& transform, PositionSpace space, SpacePlane spacePlane);

private:
    /// This frame's share of the accumulated translation, taken out of it, in world space.
    engine::Vector3 DrainStep(SpacePlane spacePlane);
    /// With displayDebug, the step applied and what is left, on the console's "Strafe" group.
    void PostDebug(engine::Vector3 applied) const;
};

} // namespace octolane
