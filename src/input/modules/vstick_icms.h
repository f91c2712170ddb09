#pragma once

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/maths/motion_laws.h"
#include "input/controllers/vstick_input_controller.h"

namespace octolane {

/// Moves a transform on a plane at a speed set by a virtual stick, and turns another to face the motion.
class MoveByVStickICM : public engine::Component {
public:
    engine::Ref<VStickInputController> vStickController; ///< Must be set before waking.
    engine::Ref<engine::Transform> orientationPlane;
    engine::Ref<engine::Transform> movedTransform;
    engine::Ref<engine::Transform> orientedTransform;
    RangeInterpolation inputValueToSpeed{0, 1, 2, 2}; ///< Stick value to world units a second.
    engine::Vector3 displacementForce;                ///< World units a second.

    /// Applies one frame's displacement; a derived module may apply it otherwise.
    virtual void MoveOf(engine::Vector3 displacement);

    void OnAuthored() override;
    void OnWake() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    void OnVStickUpdate(engine::Vector2 direction, float strength);
};

/// Places a transform around a pivot, offset along the stick's direction by a distance that grows with its value.
class MoveAroundPivotVStickICM : public UpdateableBehaviour {
public:
    engine::Ref<VStickInputController> vStickController;
    engine::Ref<engine::Transform> movedTransform;
    engine::Ref<engine::Transform> pivotTransform;
    engine::Ref<engine::Transform> orientationPlane;
    RangeInterpolation viewportDeltaToDistance{0, 1, 0.05f, 1}; ///< Stick value to world units.

    void OnAuthored() override;

protected:
    void OnUpdate() override;
};

/// Pushes a camera target forward while the stick is held and brings it back when released.
class MoveCameraTargetVStickICM : public engine::Component {
public:
    engine::Ref<VStickInputController> vStickController;
    engine::Ref<engine::Transform> cameraTarget;
    float cameraTargetMinDistance = 2; ///< Local z at rest.
    float cameraTargetMaxDistance = 8; ///< Local z at full stick.
    MotionUsingDistance moveToTargetMotion;
    MotionUsingDistance moveBackToZeroMotion;
    float targetValue = 0; ///< 0 to 1, following the stick's value.

    void OnAuthored() override;
    void OnFrame() override;
};

/// Pushes out and grows a direction arrow with the stick's value.
class MoveDirectionArrowVStickICM : public engine::Component {
public:
    engine::Ref<VStickInputController> vStickController;
    engine::Ref<engine::Transform> directionArrow;
    float directionArrowMinDistance = 3;       ///< Local z at value 0.
    float directionArrowMaxDistance = 4;       ///< Local z at value 1.
    float directionArrowScaleZeroDistance = 3; ///< Local z at which the arrow has scale 0.
    float directionArrowScaleOneDistance = 4;  ///< Local z at which the arrow has scale 1.

    void OnAuthored() override;
    void OnFrame() override;
};

} // namespace octolane
