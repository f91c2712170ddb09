/*
 * Collects drags as a 2D translation and pays it out in steps. AddStrafe fills
 * accumulatedTranslation, and an ApplyStrafeTo call drains one step, maps it onto the plane and
 * hands it to a body or a transform. Both overloads draw on the same store, so what one applies is
 * gone for the other.
 */
#include "input/modules/strafe_by_drag_parameters.h"

#include "diagnostics/console/debug_console.h"

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"

namespace octolane {

namespace {
constexpr std::string_view DebugGroup = "Strafe";
}

REFLECT_STRUCT(StrafeByDragParameters) {
    FIELDS(unitPerViewportUnit, smoothTranslationApply, accumulatedTranslation, displayDebug);
}

void StrafeByDragParameters::AddStrafe(engine::Vector2 viewportUnitDelta) {
    accumulatedTranslation += viewportUnitDelta * unitPerViewportUnit;
}

engine::Vector3 StrafeByDragParameters::DrainStep(SpacePlane spacePlane) {
    if (accumulatedTranslation == engine::Vector2::Zero()) return engine::Vector3::Zero();
    // The law moves the remainder toward zero and the difference is the step: going from (3, 0) to
    // (2, 0) yields (1, 0).
    engine::Vector2 remaining = smoothTranslationApply.MoveTowardsOverTime(accumulatedTranslation, {});
    engine::Vector2 step = accumulatedTranslation - remaining;
    accumulatedTranslation = remaining;
    return SpacePlaneUtil::SpacePlaneToSpace(step, spacePlane);
}

void StrafeByDragParameters::ApplyStrafeTo(engine::Rigidbody& rigidbody, SpacePlane spacePlane) {
    // A frame of no time drains nothing, and a velocity that covers a step in no time would be no number.
    float deltaTime = static_cast<float>(engine::Time::Delta());
    if (deltaTime <= 0) return;
    // Cleared before posting, because a zero step is not logged and the previous one would
    // otherwise stay on display.
    if (displayDebug) DebugConsole::ClearVars(DebugGroup);
    engine::Vector3 step = DrainStep(spacePlane);
    // A step of 0.1 units in a 0.02 s frame adds 5 units a second.
    rigidbody.SetVelocity(rigidbody.Velocity() + step / deltaTime);
    PostDebug(step);
}

void StrafeByDragParameters::ApplyStrafeTo(engine::Transform& transform, PositionSpace, SpacePlane spacePlane) {
    if (displayDebug) DebugConsole::ClearVars(DebugGroup);
    // The step is added as a distance and not divided by time, so this overload needs no test of
    // the frame time.
    engine::Vector3 step = DrainStep(spacePlane);
    transform.SetPosition(transform.Position() + step);
    PostDebug(step);
}

void StrafeByDragParameters::PostDebug(engine::Vector3 applied) const {
    if (!displayDebug) return;
    if (applied != engine::Vector3::Zero()) DebugConsole::LogVar(DebugGroup, "Translation To Apply", applied);
    DebugConsole::LogVar(DebugGroup, "Accumulated Translation", accumulatedTranslation);
}

} // namespace octolane
