#pragma once

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "engine/tweening/ease.h"
#include "foundation/maths/tween_utils.h"

namespace octolane {

/// Pulls its object towards a target that comes inside a radius, at full strength within an inner radius.
class MotionAttract : public UpdateableBehaviour {
public:
    /// Rebuilds the ease evaluator.
    void Reawake() { easeFunc = engine::Ease::FunctionOf(ease); }

    void OnWake() override { Reawake(); }

    engine::Ref<engine::Transform> targetTransform;
    float outerDistance = 5.0f; ///< Units; no pull beyond.
    float innerDistance = 2.0f; ///< Units; full pull within.
    float strength = 1.0f;      ///< Units per second at full weight.
    EaseType ease = EaseType::Linear;

protected:
    void OnUpdate() override;

private:
    /// Seconds that one update of the present mode stands for.
    float TimeStep() const;

    engine::Ease::Function easeFunc = nullptr;
};

} // namespace octolane
