#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "input/controllers/input_controller.h"
#include "input/modules/strafe_by_drag_parameters.h"
#include "physics/vehicles/groundable_controller.h"

namespace octolane {

enum class StrafeAxis : int32_t { X = 0, Y = 1, XY = 2 };

/// Moves a target sideways by the player's drags: a transform each frame, a body each physics step.
class StrafeICM : public engine::Component {
public:
    /// The target transform's position, else the target body's, else the stored one.
    engine::Vector3 StrafeTargetPosition() const;
    /// Moves both targets there.
    void SetStrafeTargetPosition(engine::Vector3 value);

    void OnAuthored() override;
    void OnWake() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    engine::Ref<GroundableController> controller;
    engine::Ref<InputController> inputController;
    engine::Ref<engine::Transform> strafeTargetTransform;
    engine::Ref<engine::Rigidbody> strafeTargetRigidbody;
    StrafeAxis strafeAxis = StrafeAxis::X;
    StrafeByDragParameters strafeDrag;

private:
    REFLECT_FRIEND(StrafeICM);

    void OnDrag();

    engine::Vector3 _strafeTargetPosition;
};

} // namespace octolane
