#pragma once

#include "engine/math/curve.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/tweening/ease.h"
#include "engine/tweening/tween_handle.h"
#include "foundation/maths/tween_utils.h"

namespace octolane {

/// How long and how hard one shake goes.
struct ShakeParameters {
    float duration = 0.25f; ///< Seconds.
    float strength = 0.25f; ///< Factor on the amplitude curve.
};

/// Shakes its object's local position on request: quick jumps at first, slower towards the end, with an amplitude
/// shaped by a curve over the shake's progress.
class MotionShake : public engine::Component {
public:
    void Shake(const ShakeParameters& parameters) { Shake(parameters.duration, parameters.strength); }
    /// Ends a running shake first; no duration or no strength starts none.
    void Shake(float shakeDuration, float strengthFactor);
    /// Ends a running shake where it began; an idle one is left alone.
    void Stop();

    void OnFrame() override;
    void OnDestroy() override;

    engine::Curve strength;                ///< Amplitude over the progress 0..1, set per scene.
    float startInterShakeDuration = 0.01f; ///< Seconds between jumps at the start.
    float endInterShakeDuration = 0.1f;    ///< Seconds between jumps at the end.
    EaseType interShakeEase = EaseType::QuadIn;

private:
    REFLECT_FRIEND(MotionShake);

    bool IsShaking() const { return remainingTime > 0; }
    void Jump(float progress);

    engine::Vector3 initialLocalPosition;
    float duration = 0.0f; ///< Seconds of the running shake.
    float strenghFactor = 1.0f;
    float remainingTime = 0.0f;           ///< Seconds.
    float interShakeRemainingTime = 0.0f; ///< Seconds to the next jump.
    engine::TweenHandle tween;            ///< The running jump.
    engine::Ease::Function interShakeFunc = nullptr;
};

} // namespace octolane
