#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/tweening/tween_handle.h"
#include "foundation/maths/tween_utils.h"
#include "foundation/random/value_ranges.h"

namespace octolane {

/// One step of a MotionRotate.
struct RotationMotion {
    float delay = 0.0f;    ///< Seconds before the step turns.
    engine::Vector3 angle; ///< Euler degrees.
    float duration = 1.0f; ///< Seconds.
    EaseType ease = EaseType::Linear;

    friend bool operator==(const RotationMotion&, const RotationMotion&) = default;
};

/// Plays a list of eased rotation steps, one chain a step, for a number of passes or for ever.
class MotionRotate : public engine::Component {
public:
    /// Plays loopCount passes from the current step; a chain that is already running is replaced.
    void StartMotion();
    void StopMotion();
    void CreateTween();

    engine::Vector3 GetAngle() const { return _angle; }
    /// Turns the object about its own axes by the change; with preserveChildRotation its children keep their turn.
    void SetAngle(engine::Vector3 value);

    void OnStart() override;
    void OnDestroy() override;

    bool isPlayingAStart = true;
    engine::Vector3 startRandomRotationAxis;           ///< Zero: no random turn at start.
    FloatRange startRandomRotationAngle{0.0f, 360.0f}; ///< Degrees.
    bool areAnglesRelatives = true;
    bool preserveChildRotation = false;
    int loopCount = 0; ///< Passes of each start; 0 repeats for ever.
    std::vector<RotationMotion> motions;

private:
    REFLECT_FRIEND(MotionRotate);

    void NextStep();

    int motionIndex = 0;
    int remainingLoops = 0; ///< Passes left in this start; 0 with a loopCount of 0 means no end.
    engine::TweenHandle tween;
    engine::Vector3 _angle;
};

} // namespace octolane
