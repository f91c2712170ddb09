/*
 * Turns the choice among the enabled virtual cameras into the pose of this object's transform and
 * Camera. Drive chooses, starts a blend when the choice has changed, mixes the poses and applies
 * the result. It reads the pose each virtual camera worked out earlier in the frame, so it has to
 * run after they update.
 */
#include "engine/cameras/camera_brain.h"

#include "engine/cameras/camera_stage.h"
#include "engine/math/mathf.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

REFLECT(CameraBrain, Component) { FIELDS(blendSeconds); }

void CameraBrain::OnEnable() { CameraStage::Add(*this); }

void CameraBrain::OnDisable() {
    CameraStage::Remove(*this);
    // With no active camera remembered, the first choice after enabling cuts instead of blending
    // from an old pose.
    active = nullptr;
    blendFrom.reset();
}

bool CameraBrain::IsLive(const VirtualCamera& camera) {
    for (CameraBrain* brain : CameraStage::Brains())
        if (brain->ActiveVirtualCamera() == &camera) return true;
    return false;
}

VirtualCamera* CameraBrain::Choose() const {
    VirtualCamera* best = nullptr;
    // The list runs from the first enabled to the last, and the last of equals wins.
    for (VirtualCamera* candidate : CameraStage::VirtualCameras())
        if (candidate->IsActiveAndEnabled() && (!best || candidate->Priority() >= best->Priority())) best = candidate;
    return best;
}

void CameraBrain::Drive(float seconds) {
    VirtualCamera* chosen = Choose();
    if (!chosen) {
        // The real camera stays where it was last put, and the next camera to appear is cut to.
        active = nullptr;
        return;
    }
    if (active.Get() != chosen) {
        bool hadOne = active.IsSet();
        active = chosen;
        blendFrom.reset();
        if (hadOne && blendSeconds > 0) {
            // Starts from the pose last applied, not from the old camera's own, so a change in the
            // middle of a blend does not jump.
            blendFrom = shown;
            blendElapsed = 0;
        }
    }
    CameraPose target = chosen->State();
    if (blendFrom) {
        blendElapsed += seconds;
        // Eases in and out: 0.5 s into a 2 s blend the ratio is 0.25 and t about 0.16. The target
        // is read afresh each frame, so the blend ends on a camera that moves.
        float t = Mathf::SmoothStep(0.0f, 1.0f, blendElapsed / blendSeconds);
        target.position = Vector3::Lerp(blendFrom->position, target.position, t);
        target.rotation = Quaternion::Slerp(blendFrom->rotation, target.rotation, t);
        target.fieldOfView = Mathf::Lerp(blendFrom->fieldOfView, target.fieldOfView, t);
        if (blendElapsed >= blendSeconds) blendFrom.reset();
    }
    Apply(target);
}

void CameraBrain::Apply(const CameraPose& pose) {
    shown = pose;
    GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->SetFieldOfView(pose.fieldOfView);
}

} // namespace engine
