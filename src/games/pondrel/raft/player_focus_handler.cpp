/*
 * Keeps a list of points of interest and on each update tests them against a cone ahead of the
 * boat. A point inside joins the camera's target group or has its weight there refreshed, and one
 * outside leaves the group but stays listed, ready to join again.
 */
#include "games/pondrel/raft/player_focus_handler.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "foundation/vectors/vector3_util.h"
#include "games/pondrel/raft/player_boat.h"
#include "tracks/cameras/camera_target_group.h"

namespace octolane {

void PDL_PlayerFocusHandler::AddCameraFocusTo(engine::Transform* transform) {
    // The index −1 means that the point is listed but not in the group; the next update decides by
    // the cone whether it joins.
    if (transform) focusedTransforms.push_back({*transform, -1});
}

void PDL_PlayerFocusHandler::RemoveCameraFocusFrom(engine::Transform* transform) {
    auto found = std::find_if(focusedTransforms.begin(), focusedTransforms.end(),
                              [&](const FocusedTransform& f) { return transform && f.transform.Get() == transform; });
    if (found == focusedTransforms.end()) return;
    // A point that is no longer a candidate must not keep the camera turned toward it.
    Leave(*found);
    focusedTransforms.erase(found);
}

void PDL_PlayerFocusHandler::Leave(FocusedTransform& candidate) {
    // The update calls this for each point out of view, so most calls may find nothing to take
    // out.
    if (candidate.targetIndexInGroup == -1) return;
    if (CameraTargetGroup* group = CameraTargetGroup::Instance(); group && candidate.transform)
        group->RemoveTarget(*candidate.transform);
    // Reset even when the group or the point itself is gone, so that the entry doesn't pass for a
    // member.
    candidate.targetIndexInGroup = -1;
}

void PDL_PlayerFocusHandler::OnUpdate() {
    CameraTargetGroup* group = CameraTargetGroup::Instance();
    if (!boatPhysic || !group) return;
    engine::Vector3 origin = boatPhysic->Position();
    engine::Vector3 direction = boatPhysic->Forward();
    for (FocusedTransform& candidate : focusedTransforms) {
        if (!candidate.transform) continue;
        float angle = 0, distance = 0;
        bool inView = Vector3Util::IsInsideCone(candidate.transform->Position(), origin, direction, boatFocusMaxAngle,
                                                boatFocusMaxDistance, angle, distance);
        if (!inView) {
            Leave(candidate);
            continue;
        }
        // With the default reach of 10 units, a point 4 units away weighs (1 − 0.4) × 0.5 = 0.3,
        // and one at the very edge weighs 0.
        float weight = engine::Mathf::Clamp01(1 - distance / boatFocusMaxDistance) * NearestWeight;
        // Members that left the group before this one moved it down: its own index is looked up, never kept.
        int member = group->targetGroup->FindMember(*candidate.transform);
        if (member < 0) {
            group->AddTarget(*candidate.transform, candidate.targetIndexInGroup, weight, 0);
        } else {
            // Stored so that Leave knows there is a member to remove.
            candidate.targetIndexInGroup = member;
            group->SetWeightForTargetAtIndex(member, weight);
        }
    }
}

void PDL_CameraFocusableWhenInViewCone::OnWake() {
    CameraFocusableWhenInViewCone::OnWake();
    // Set after the base class has woken, so that the boat has the last word. Without a boat the
    // view stays as the base left it.
    if (PDL_PlayerBoat* boat = PDL_PlayerBoat::Instance()) viewTransform = boat->physic;
}

REFLECT_STRUCT(FocusedTransform) { FIELDS(transform, targetIndexInGroup); }
REFLECT(PDL_PlayerFocusHandler, UpdateableBehaviour) {
    FIELDS(boatPhysic, boatFocusMaxAngle, boatFocusMaxDistance, focusedTransforms);
    // Scene events find these methods by name, so renaming one breaks the events that call it.
    METHODS(AddCameraFocusTo, RemoveCameraFocusFrom);
}
REFLECT(PDL_CameraFocusableWhenInViewCone, CameraFocusableWhenInViewCone) {}

} // namespace octolane
