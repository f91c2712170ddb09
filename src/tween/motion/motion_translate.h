#pragma once

#include <vector>

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "foundation/maths/tween_utils.h"

namespace octolane {

/// One move of a MotionTranslate path.
struct Motion {
    float duration = 1.0f; ///< Seconds.
    engine::Vector3 move;  ///< Displacement.

    friend bool operator==(const Motion&, const Motion&) = default;
};

/// Repeats a path of eased moves, forwards or to and fro, in local space or along a world reference.
class MotionTranslate : public UpdateableBehaviour {
public:
    MotionTranslate();

    void StartMotion() { SetIsActive(true); }
    void StopMotion() { SetIsActive(false); }
    void CreateAnimation() {}
    /// The wake-up step again.
    void Reawake();

    /// Seconds of one pass of the path, computed once and then kept.
    float duration();
    /// A pass, and for ping-pong the way back too.
    float totalDuration();
    float ElapsedTime() const { return elapsedTime; }
    void SetElapsedTime(float value);

    void OnWake() override;
    void OnStart() override;

    bool playAtStart = true;
    bool isPingPong = false;
    bool isLooping = true;
    float normalizedTime = 0.0f;
    float timeScale = 1.0f;                    ///< Divides every move's duration.
    EaseType animationEase = EaseType::Linear; ///< Over the whole pass.
    bool isResetingInitialPosition = false;    ///< Do not carry the start position on at a new pass.
    engine::Ref<engine::Transform> worldReference;
    EaseType motionsEase = EaseType::Linear; ///< Inside each move.
    std::vector<Motion> motions{Motion{1.0f, {1, 0, 0}}};
    bool isDrawingDebug = false;
    bool drawDebugOnSelection = false;

protected:
    void OnUpdate() override;

private:
    REFLECT_FRIEND(MotionTranslate);

    /// The sum of the moves, each as the world reference turns and scales it.
    engine::Vector3 PathDisplacement() const;
    engine::Vector3 AsReferenceVector(engine::Vector3 move) const;

    float elapsedTime = 0.0f; ///< Seconds since the motion began.
    engine::Vector3 startPosition;
    engine::Vector3 startLocalPosition;
    float _duration = -1.0f; ///< Seconds; negative until computed.
};

} // namespace octolane
