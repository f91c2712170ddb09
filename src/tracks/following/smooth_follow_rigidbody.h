#pragma once

#include "app/scheduling/update_event_producer.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"

namespace octolane {

/// Shows a physics body's pose smoothly between physics steps: the shown object runs one step behind the body and
/// is interpolated across it.
class SmoothFollowRigidbody : public UpdateEventProducer {
public:
    /// Puts the body and the shown object at a position at once.
    void Teleport(engine::Vector3 position);
    /// The shown object takes the body's pose now.
    void ImmediateUpdate();

    float UpdateDeltaTime() const override;

    void OnAuthored() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    engine::Ref<engine::Transform> targetTransform; ///< The object shown.
    engine::Ref<engine::Rigidbody> sourceRigidbody;
    engine::Vector3 fromPosition;
    engine::Vector3 toPosition;
    engine::Quaternion fromRotation = engine::Quaternion::Identity();
    engine::Quaternion toRotation = engine::Quaternion::Identity();
    float fixedUpdateTime = 0; ///< Seconds: the time of the last physics step before the frame.
    bool followPosition = true;
    bool followRotation = true;
    bool isSmooth = true;
    bool hasFixedUpdateJustHappened = false;
    bool isActiveInEditor = false;
    bool isDebugActive = false;

private:
    engine::Vector3 lastStepFromPosition; ///< The body's pose as the frame's last step began.
    engine::Quaternion lastStepFromRotation = engine::Quaternion::Identity();

    bool HasBothEnds() const { return targetTransform && sourceRigidbody; }
    void TakeBodyPoseAsTarget();
    void Interpolate();
};

} // namespace octolane
