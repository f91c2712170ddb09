/*
 * Works out a virtual camera's pose in steps that build on each other: position from the follow
 * target, rotation from that position towards the aim, then noise on top. The camera's own
 * transform carries the unshaken pose from frame to frame, while `state` holds the shaken one that
 * brains read.
 */
#include "engine/cameras/virtual_camera.h"

#include "engine/cameras/camera_brain.h"
#include "engine/cameras/camera_noise.h"
#include "engine/cameras/camera_stage.h"
#include "engine/cameras/follow_offset.h"
#include "engine/cameras/target_group.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

REFLECT_STRUCT(CameraLens) { FIELDS(fieldOfView); }
REFLECT(VirtualCamera, Component) { FIELDS(priority, follow, lookAt, lens); }

namespace {

/// Where a target is: a group's centre, or the transform's position.
Vector3 AimPoint(const Transform& target) {
    // Asking the group directly gives its present centre even if its transform has not been moved
    // there.
    if (const TargetGroup* group = target.GetComponent<TargetGroup>()) return group->Center();
    return target.Position();
}

} // namespace

void VirtualCamera::OnEnable() {
    // The first update after enabling then goes straight to the desired place instead of gliding
    // from an old one.
    hasPrevious = false;
    CameraStage::Add(*this);
}

void VirtualCamera::OnDisable() { CameraStage::Remove(*this); }

bool VirtualCamera::IsLive() const { return CameraBrain::IsLive(*this); }

void VirtualCamera::UpdateState(float seconds) {
    Transform& own = GetTransform();
    Vector3 position = own.Position();
    if (Transform* target = follow.Get()) {
        // Without an enabled FollowOffset the follow target has no effect on the position.
        if (const FollowOffset* body = GetComponent<FollowOffset>(); body && body->Enabled())
            position = hasPrevious ? body->Follow(*target, position, seconds) : body->Desired(*target);
    }
    Quaternion rotation = own.Rotation();
    if (Transform* target = lookAt.Get()) {
        Vector3 direction = AimPoint(*target) - position;
        // A target at the camera's own position gives no direction to look in, so the rotation
        // stays.
        if (direction.SqrMagnitude() > 1e-10f) rotation = Quaternion::LookRotation(direction);
    }
    // Stored before the noise, because the next update reads it back: shake written here would
    // feed into the damping and build up.
    own.SetPositionAndRotation(position, rotation);
    hasPrevious = true;

    state = {position, rotation, lens.fieldOfView};
    if (const CameraNoise* noise = GetComponent<CameraNoise>(); noise && noise->Enabled()) {
        Vector3 offset;
        Quaternion turn;
        noise->Sample(Time::Elapsed(), offset, turn);
        state.position += rotation * offset;
        state.rotation = (rotation * turn).Normalized();
    }
}

} // namespace engine
