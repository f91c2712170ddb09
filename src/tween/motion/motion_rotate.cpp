/*
 * Plays the rotation steps as a cycle of short chains. StartMotion sets the passes and CreateTween
 * builds a chain for the current step; its completion calls NextStep, which moves the index on and
 * calls CreateTween again. The tween drives _angle, a running Euler total that is kept here and
 * not read back from the transform, so it can pass 360 degrees without wrapping.
 */
#include "tween/motion/motion_rotate.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tweening/tween_config.h"
#include "engine/tweening/tween_engine.h"
#include "tween/extensions/tween_handle_setters.h"
#include "tween/extensions/value_tweens.h"

namespace octolane {

using engine::Quaternion;
using engine::Vector3;

void MotionRotate::SetAngle(Vector3 value) {
    // Only the difference is applied to the transform: going from 350 to 370 turns it by 20
    // degrees. Rotation given to the object by other code is therefore kept.
    Vector3 change = value - _angle;
    _angle = value;
    engine::Transform& transform = GetTransform();
    transform.SetRotation(transform.Rotation() * Quaternion::Euler(change));
    if (!preserveChildRotation) return;
    for (const auto& child : Object().Children()) {
        engine::Transform& childTransform = child->GetTransform();
        childTransform.SetRotation(childTransform.Rotation() * Quaternion::Euler(-change));
    }
}

void MotionRotate::OnStart() {
    engine::Transform& transform = GetTransform();
    if (startRandomRotationAxis != Vector3::Zero() && !startRandomRotationAngle.IsZero()) {
        // One drawn angle scales the whole axis vector, so an axis of (0, 1, 0) and a draw of 90
        // turn it 90 degrees about y.
        float drawn = startRandomRotationAngle.Value();
        transform.SetLocalRotation(transform.LocalRotation() * Quaternion::Euler(startRandomRotationAxis * drawn));
    }
    // Read after the random turn, so that relative steps count from the pose the object really
    // starts in.
    _angle = transform.LocalEulerAngles();
    if (isPlayingAStart) StartMotion();
}

void MotionRotate::OnDestroy() { StopMotion(); }

void MotionRotate::StartMotion() {
    remainingLoops = loopCount;
    CreateTween();
}

// The index is left alone, so a later StartMotion plays the interrupted step again in full, from
// the angle reached.
void MotionRotate::StopMotion() { engine::TweenEngine::Destroy(tween); }

void MotionRotate::CreateTween() {
    if (motions.empty()) return;
    StopMotion(); // a replaced chain would go on turning out of reach of StopMotion
    const RotationMotion& step = motions.at(motionIndex);
    engine::TweenChain chain;
    chain.SetOwner(*this);
    if (step.delay > 0) chain.AppendDelay(step.delay);
    if (step.duration == 0) engine::Log::Error("Motion duration is zero", this);
    // A relative end is fixed when the chain is built: from 350, a step of 90 ends at 440, and the
    // next step adds to that.
    Vector3 end = areAnglesRelatives ? _angle + step.angle : step.angle;
    // The angle is set directly rather than as the reflected property by name, which boxes every frame's value.
    engine::TweenHandle turn = engine::TweenEngine::To(
        *this, step.duration,
        engine::TweenConfig().Vector3Func([this](Vector3 angle) { SetAngle(angle); }, [this] { return _angle; }, end));
    chain.Append(TweenExtensions::eases(turn, step.ease));
    chain.SetOnComplete([this](const engine::TweenHandle&) { NextStep(); });
    tween = TweenExtensions::start(chain);
}

void MotionRotate::NextStep() {
    StopMotion();
    ++motionIndex;
    if (motionIndex >= static_cast<int>(motions.size())) {
        // The index returns to the first step before the passes are counted, so a finished motion
        // can be started again from the top.
        motionIndex = 0;
        // A loopCount of 2 goes to 1 after the first pass and to 0 after the second, which
        // returns. A loopCount of 0 never enters this branch and so repeats without end.
        if (remainingLoops > 0) {
            --remainingLoops;
            if (remainingLoops == 0) return;
        }
    }
    CreateTween();
}

REFLECT_STRUCT(RotationMotion) { FIELDS(delay, angle, duration, ease); }

REFLECT(MotionRotate, engine::Component) {
    FIELDS(isPlayingAStart, startRandomRotationAxis, startRandomRotationAngle, areAnglesRelatives,
           preserveChildRotation, loopCount, motions);
    type.Property("angle", &MotionRotate::GetAngle, &MotionRotate::SetAngle);
    METHODS(StartMotion, StopMotion);
}

} // namespace octolane
