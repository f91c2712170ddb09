/*
 * Carries a body's pose from physics steps over to rendered frames. OnPhysicsStep notes the time
 * and the pose before the step; the next OnFrame makes that pose and the body's current one the
 * ends of a span, and Interpolate moves the shown object along it on every frame. With smoothing
 * off, the pose is copied only on frames that follow a step. The flag set by the step and cleared
 * by the frame links the two callbacks.
 */
#include "tracks/following/smooth_follow_rigidbody.h"

#include "engine/core/time.h"

namespace octolane {

void SmoothFollowRigidbody::OnAuthored() { targetTransform = &GetTransform(); }

float SmoothFollowRigidbody::UpdateDeltaTime() const { return static_cast<float>(engine::Time::Delta()); }

void SmoothFollowRigidbody::OnStart() {
    if (!HasBothEnds()) return;
    fromPosition = targetTransform->Position();
    fromRotation = targetTransform->Rotation();
    const engine::Transform& body = sourceRigidbody->GetTransform();
    toPosition = body.Position();
    toRotation = body.Rotation();
    if (followPosition) targetTransform->SetPosition(body.Position());
    if (followRotation) targetTransform->SetRotation(body.Rotation());
}

// A frame may take two steps or more (below 50 frames a second it often does): the span shown is the last step's,
// from where the body stood before it, so that the shown object keeps one step behind and never jumps.
void SmoothFollowRigidbody::OnPhysicsStep() {
    hasFixedUpdateJustHappened = true;
    fixedUpdateTime = static_cast<float>(engine::Time::Elapsed());
    if (!HasBothEnds()) return;
    lastStepFromPosition = sourceRigidbody->Position();
    lastStepFromRotation = sourceRigidbody->Rotation();
}

void SmoothFollowRigidbody::OnFrame() {
    if (hasFixedUpdateJustHappened && HasBothEnds()) {
        if (isSmooth) {
            TakeBodyPoseAsTarget();
        } else {
            ImmediateUpdate();
            CallOnUpdatedEvent();
        }
    }
    // Cleared even when an end is missing, so a step is not acted on in a later frame.
    hasFixedUpdateJustHappened = false;
    if (isSmooth) Interpolate();
}

void SmoothFollowRigidbody::TakeBodyPoseAsTarget() {
    if (followPosition) {
        fromPosition = lastStepFromPosition;
        toPosition = sourceRigidbody->Position();
    }
    if (followRotation) {
        fromRotation = lastStepFromRotation;
        toRotation = sourceRigidbody->Rotation();
    }
}

void SmoothFollowRigidbody::Interpolate() {
    if (!HasBothEnds()) return;
    // The share of a step elapsed since the last one: 0.005 s after it, with steps of 0.02 s, t is
    // 0.25.
    const float t = (static_cast<float>(engine::Time::Elapsed()) - fixedUpdateTime) /
                    static_cast<float>(engine::Time::FixedDelta());
    if (followPosition) targetTransform->SetPosition(engine::Vector3::Lerp(fromPosition, toPosition, t));
    if (followRotation) targetTransform->SetRotation(engine::Quaternion::Slerp(fromRotation, toRotation, t));
    CallOnUpdatedEvent();
}

void SmoothFollowRigidbody::ImmediateUpdate() {
    const engine::Vector3 position = sourceRigidbody->Position();
    const engine::Quaternion rotation = sourceRigidbody->Rotation();
    if (followPosition) targetTransform->SetPosition(position);
    if (followRotation) targetTransform->SetRotation(rotation);
    if (!isSmooth) return;
    // Collapsing the span to one pose stops the next frames from gliding in from the old place.
    // The last step's pose is included because TakeBodyPoseAsTarget may still read it this frame.
    fromPosition = toPosition = lastStepFromPosition = position;
    fromRotation = toRotation = lastStepFromRotation = rotation;
}

void SmoothFollowRigidbody::Teleport(engine::Vector3 position) {
    sourceRigidbody->GetTransform().SetPosition(position);
    // ImmediateUpdate reads the pose from the body, so the body must be moved first. The caller
    // must have set both ends.
    sourceRigidbody->SetPosition(position);
    ImmediateUpdate();
}

REFLECT(SmoothFollowRigidbody, UpdateEventProducer) {
    FIELDS(targetTransform, sourceRigidbody, fromPosition, toPosition, fromRotation, toRotation, fixedUpdateTime,
           followPosition, followRotation, isSmooth, hasFixedUpdateJustHappened, isActiveInEditor, isDebugActive);
}

} // namespace octolane
