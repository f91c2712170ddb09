#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "games/sabrik/train/queueable_car.h"

namespace octolane {

class FollowGhostRecord;
class SmoothFollowRigidbody;

/// A wagon: it waits on the track until the head car touches it, then joins the train right behind the head car and
/// retraces the head car's recorded way.
class SBK_QueueCar : public SBK_BaseQueueableCar {
public:
    static constexpr float QueueCarSpacingLength = 0.9f; ///< Units of trail between two cars.
    static constexpr float SteeringLead = 0.25f;         ///< Units of trail the heading point runs ahead.

    bool HasJoined() const { return !trigger || !trigger->Enabled(); }

    /// Waits with its solid collider off, so that the head car meets only its trigger.
    void OnWake() override;
    void QueueTo(SBK_HeadCar& headCar);
    engine::Routine QueueToCoroutine(engine::Ref<SBK_HeadCar> headCar);
    /// Puts both followers at the place on the head car's trail, and the shown wagon with them.
    void SetFollowingGhostRecord(SBK_HeadCar& headCar, int indexInQueue, GhostRecorderBasedOnDistance& ghostRecorder);
    /// Slides the cars from queueCar backwards one place further back, over a short while.
    void ShiftFollowingPositionOnGhostRecord(SBK_HeadCar& headCar, SBK_QueueCar* queueCar,
                                             GhostRecorderBasedOnDistance& ghostRecorder);

    /// The shares of the trail at which a car at that place has its body and its heading point.
    static float BodyPositionOnRecord(const SBK_HeadCar& headCar, int indexInQueue, float recordedLength);
    static float SteeringPositionOnRecord(const SBK_HeadCar& headCar, int indexInQueue, float recordedLength);

    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Collider> trigger;  ///< Touched by the head car while the wagon waits.
    engine::Ref<engine::Collider> collider; ///< Solid once the wagon has joined.
    engine::Ref<FollowGhostRecord> physicFollowingGhostRecord;
    engine::Ref<SmoothFollowRigidbody> positionPivotFollowingPhysic;
    engine::Ref<FollowGhostRecord> steeringFollowingGhostRecord;

private:
    REFLECT_FRIEND(SBK_QueueCar);
};

/// Tells the head car which waiting wagon it touched.
class SBK_QueueCarTrigger : public engine::Component {
public:
    engine::Ref<SBK_QueueCar> queueCar;
};

} // namespace octolane
