#include "input/modules/strafe_by_drag_parameters.h"

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"

namespace octolane {

REFLECT_STRUCT(StrafeByDragParameters) {
    FIELDS(unitPerViewportUnit, smoothTranslationApply, accumulatedTranslation, displayDebug);
}

void StrafeByDragParameters::AddStrafe(engine::Vector2 viewportUnitDelta) {
    accumulatedTranslation += viewportUnitDelta * unitPerViewportUnit;
}

engine::Vector3 StrafeByDragParameters::DrainStep(SpacePlane spacePlane) {
    if (accumulatedTranslation == engine::Vector2::Zero()) return engine::Vector3::Zero();
    engine::Vector2 remaining = smoothTranslationApply.MoveTowardsOverTime(accumulatedTranslation, {});
    engine::Vector2 step = accumulatedTranslation - remaining;
    accumulatedTranslation = remaining;
    return SpacePlaneUtil::SpacePlaneToSpace(step, spacePlane);
}

void StrafeByDragParameters::ApplyStrafeTo(engine::Rigidbody& rigidbody, SpacePlane spacePlane) {
    // A frame of no time drains nothing, and a velocity that covers a step in no time would be no number.
    float deltaTime = static_cast<float>(engine::Time::Delta());
    if (deltaTime <= 0) return;
    engine::Vector3 step = DrainStep(spacePlane);
    rigidbody.SetVelocity(rigidbody.Velocity() + step / deltaTime);
}

void StrafeByDragParameters::ApplyStrafeTo(engine::Transform& transform, PositionSpace, SpacePlane spacePlane) {
    transform.SetPosition(transform.Position() + DrainStep(spacePlane));
}

} // namespace octolane
