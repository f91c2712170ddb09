/*
 * Shakes by tweening the local position to one random point after another around a remembered rest
 * position. Shake only sets up the state; OnFrame counts down the time to the next jump and the
 * time left in the shake, calls Jump when the first runs out and Stop when the second does. Stop
 * puts the rest position back.
 */
#include "tween/motion/motion_shake.h"

#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/transform.h"
#include "engine/tweening/tween_engine.h"
#include "foundation/vectors/vector3_util.h"
#include "tween/interpolation/tween_variables.h"

namespace octolane {

constexpr float UnitRadius = 1.0f;

void MotionShake::Shake(float shakeDuration, float strengthFactor) {
    // Stopping first restores the rest position, which is read just below; otherwise an offset
    // from the old shake would become the new rest.
    if (IsShaking()) Stop();
    if (shakeDuration <= 0 || strengthFactor <= 0) return;
    initialLocalPosition = GetTransform().LocalPosition();
    interShakeFunc = engine::Ease::FunctionOf(interShakeEase);
    duration = shakeDuration;
    strenghFactor = strengthFactor;
    remainingTime = shakeDuration;
    // Zero makes the next OnFrame jump at once.
    interShakeRemainingTime = 0;
}

void MotionShake::Stop() {
    if (!IsShaking() && !tween.IsRunning()) return;
    remainingTime = 0;
    tween.CompleteAndDestroy();
    tween = {};
    // Set after the jump is completed, so the rest position is the last one written.
    GetTransform().SetLocalPosition(initialLocalPosition);
}

void MotionShake::OnFrame() {
    if (!IsShaking()) return;
    float delta = static_cast<float>(engine::Time::Delta());
    interShakeRemainingTime -= delta;
    // Runs before remainingTime is reduced, so the first jump sees a progress of 0. With 0.2 of
    // 0.25 seconds left the progress is 0.2.
    if (interShakeRemainingTime <= 0) Jump(1 - remainingTime / duration);
    remainingTime -= delta;
    if (remainingTime <= 0) Stop();
}

void MotionShake::Jump(float progress) {
    // With the default settings, progress 0.5 eases to 0.25 and gives an interval of 0.0325
    // seconds.
    float interval =
        engine::Mathf::Lerp(startInterShakeDuration, endInterShakeDuration, interShakeFunc(progress, 0, 1, 1));
    interShakeRemainingTime = interval;
    // A curve with fewer than two keys has a length of 0, so its jumps have no offset.
    float amplitude = strength.Evaluate(progress) * AnimationCurveExtensions::GetCurveLength(strength);
    engine::Vector3 offset = Vector3Util::GetPointOnSphere(UnitRadius) * (amplitude * strenghFactor);
    // The jump before is ended first, or it would run on out of reach of Stop.
    engine::TweenEngine::Destroy(tween);
    // The offset is taken from the rest position, not the present one, so jumps do not add up to a
    // drift.
    tween = engine::TweenEngine::To(GetTransform(), interval,
                                    engine::TweenConfig().LocalPosition(initialLocalPosition + offset));
    tween.SetOnComplete([this](const engine::TweenHandle&) { tween = {}; });
}

void MotionShake::OnDestroy() { engine::TweenEngine::Destroy(tween); }

REFLECT_STRUCT(ShakeParameters) { FIELDS(duration, strength); }

REFLECT(MotionShake, engine::Component) {
    FIELDS(strength, startInterShakeDuration, endInterShakeDuration, interShakeEase);
    METHODS(Stop);
}

} // namespace octolane
