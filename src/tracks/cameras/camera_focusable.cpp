/*
 * Eases an object's weight in the camera's target group toward the last one requested. SetWeight
 * stores the request and starts a routine if none runs; the routine moves currentWeight a step
 * each frame and passes it to InternalSetWeight, which joins, updates or leaves the group.
 * targetIndexInGroup serves here as the mark of membership, not as a lasting position.
 */
#include "tracks/cameras/camera_focusable.h"

#include <algorithm>

#include "diagnostics/console/debug_console.h"
#include "engine/scene/scene_object.h"
#include "tracks/cameras/camera_target_group.h"

namespace octolane {

constexpr float NegligibleWeight = 0.001f; ///< An easing-out weight below it snaps to 0 instead of creeping there.

void CameraFocusable::SetWeight(engine::Transform*, float weight) {
    const float clamped = std::clamp(weight, 0.0f, 1.0f);
    if (clamped == targetWeight) return;
    targetWeight = clamped;
    // A running routine reads targetWeight afresh each frame and so follows a new request; a
    // second routine would move the same weight twice a frame.
    if (!setWeightCoroutine.IsRunning()) setWeightCoroutine = StartRoutine(SetWeightCoroutine());
}

engine::Routine CameraFocusable::SetWeightCoroutine() {
    DebugConsole::LogVar(Object().Name(), "Active", true);
    while (targetWeight != currentWeight) {
        float weight = weightMotion.MoveTowardsOverTime(currentWeight, targetWeight);
        // The loop ends on exact equality and membership ends at 0, so a falling weight of 0.0009
        // is made 0 to meet both conditions.
        if (targetWeight == 0 && weight < NegligibleWeight) weight = 0;
        currentWeight = weight;
        InternalSetWeight(weight);
        co_await engine::NextFrame();
    }
    setWeightCoroutine = {};
    DebugConsole::ClearVar(Object().Name(), "Active");
    DebugConsole::ClearVar(Object().Name(), "camera weight");
}

void CameraFocusable::InternalSetWeight(float weight) {
    DebugConsole::LogVar(Object().Name(), "camera weight", weight);
    engine::Transform& own = GetTransform();
    CameraTargetGroup* group = CameraTargetGroup::Instance();
    const bool isMember = targetIndexInGroup >= 0;
    if (weight > 0) {
        // The index stays -1 without a group, so a later step above 0 tries to join again.
        if (!group) return;
        if (!isMember) {
            group->AddTarget(own, targetIndexInGroup, weight, 0);
            return;
        }
        // Indices move when earlier members leave; the member is found by its target.
        const int index = group->targetGroup->FindMember(own);
        if (index >= 0) group->SetWeightForTargetAtIndex(index, weight);
        return;
    }
    if (!isMember) return;
    if (group) group->RemoveTarget(own);
    // Cleared even when the group is gone; otherwise the next positive weight would look for a
    // member instead of joining.
    targetIndexInGroup = -1;
}

REFLECT(CameraFocusable, engine::Component) { FIELDS(weightMotion, targetWeight, currentWeight, targetIndexInGroup); }

} // namespace octolane
