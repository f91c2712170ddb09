#pragma once

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "flow/state/game_state.h"
#include "foundation/random/value_ranges.h"
#include "tween/motion/motion_rotate.h"
#include "tween/motion/motion_translate.h"

namespace octolane {

/// Holds a level's moving obstacles still until play starts, then sets them going.
class StartMotionOnGameStart : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<MotionRotate> motionRotate;       ///< Optional.
    engine::Ref<MotionTranslate> motionTranslate; ///< Optional.

private:
    void GameStateChanged(GameState state);
};

/// Follows another object's position, scaled axis by axis: a shadow on the water, a backdrop that keeps its height.
class CopyPositionWithFactor : public UpdateableBehaviour {
public:
    engine::Ref<engine::Transform> copyFrom;
    engine::Vector3 factor{1, 1, 1};

protected:
    void OnUpdate() override;
};

/// Turns a prop by a random angle about an axis before its first frame, so that repeated props differ.
class RandomRotateOnStart : public engine::Component {
public:
    void OnStart() override;

    engine::Vector3 rotationAxis{0, 1, 0};
    FloatRange rotationAngle{0, 360, 0}; ///< Degrees.
};

} // namespace octolane
