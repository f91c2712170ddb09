/*
 * Joins a waiting wagon to the train and keeps the wagons spaced along the head car's recorded
 * trail. The new wagon takes place 1, directly behind the head car, while those already there
 * slide one place back. A wagon has two followers on the trail, one for its body and one slightly
 * ahead for its heading, placed by shares of the recorded length. Whether it has joined is read
 * from its trigger being off.
 */
#include "games/sabrik/train/queue_car.h"

#include "app/routines/coroutine_util.h"
#include "engine/math/mathf.h"
#include "tracks/following/smooth_follow_rigidbody.h"
#include "tracks/ghosts/follow_ghost_record.h"
#include "tween/motion/jump_coroutine.h"

namespace octolane {

using engine::Ref;

namespace {

constexpr float JoinJumpSeconds = 0.25f;
constexpr float JoinJumpHeight = 0.5f;
constexpr float ShiftSeconds = 0.25f;

} // namespace

// A share of 1 is the head car's end of the trail. With 10 units recorded and no extra offset,
// place 1 gives (10 - 0.9) / 10 = 0.91 and place 2 gives 0.82. The length must be above zero.
float SBK_QueueCar::BodyPositionOnRecord(const SBK_HeadCar& headCar, int indexInQueue, float recordedLength) {
    const float behind = QueueCarSpacingLength * float(indexInQueue) + headCar.firstFollowingPositionOffset;
    return (recordedLength - behind) / recordedLength;
}

float SBK_QueueCar::SteeringPositionOnRecord(const SBK_HeadCar& headCar, int indexInQueue, float recordedLength) {
    // On the same 10 units the lead adds 0.025, so place 1 steers by 0.935.
    return BodyPositionOnRecord(headCar, indexInQueue, recordedLength) + SteeringLead / recordedLength;
}

void SBK_QueueCar::OnWake() {
    SBK_BaseQueueableCar::OnWake();
    if (!HasJoined() && collider) collider->SetEnabled(false);
}

void SBK_QueueCar::QueueTo(SBK_HeadCar& headCar) { StartRoutine(QueueToCoroutine(headCar)); }

engine::Routine SBK_QueueCar::QueueToCoroutine(Ref<SBK_HeadCar> headCar) {
    // A touch that arrives after the wagon joined would link it behind itself.
    if (HasJoined()) co_return;
    // Marks the wagon as joined before the first wait, so a second call returns at once.
    trigger->SetEnabled(false);
    // Taken before the followers teleport the wagon; the jump starts from here.
    const engine::Vector3 graphicWas = graphic->Position();
    GhostRecorderBasedOnDistance& recorder = *headCar->ghostRecorder;
    // The old first wagon is linked behind this one before the head car's link is overwritten, or
    // the rest of the train would be lost.
    nextQueueCar = headCar->nextQueueCar;
    ShiftFollowingPositionOnGhostRecord(*headCar, nextQueueCar.Get(), recorder);
    headCar->nextQueueCar = Ref<SBK_QueueCar>(*this);
    SetFollowingGhostRecord(*headCar, 1, recorder);
    co_await TransformCoroutineExtensions::JumpPositionToCoroutine(
        graphic, JoinJumpSeconds, {}, graphicWas, graphic->Parent(), {}, JoinJumpHeight, EaseType::QuadInOut);
    rigidbody->SetIsKinematic(false);
    collider->SetEnabled(true);
}

void SBK_QueueCar::SetFollowingGhostRecord(SBK_HeadCar& headCar, int indexInQueue,
                                           GhostRecorderBasedOnDistance& ghostRecorder) {
    const float length = ghostRecorder.RecordedLength();
    FollowGhostRecord& body = *physicFollowingGhostRecord;
    body.SetUpdateable(&ghostRecorder);
    body.ghostRecorder = Ref<GhostRecorderBasedOnDistance>(ghostRecorder);
    body.normalizedPositionOnRecord = BodyPositionOnRecord(headCar, indexInQueue, length);
    // Updated first, since the teleport below reads this follower's position.
    body.UpdateGhostPosition();
    positionPivotFollowingPhysic->Teleport(body.GetTransform().Position());
    FollowGhostRecord& steering = *steeringFollowingGhostRecord;
    steering.ghostRecorder = Ref<GhostRecorderBasedOnDistance>(ghostRecorder);
    steering.normalizedPositionOnRecord = SteeringPositionOnRecord(headCar, indexInQueue, length);
    steering.UpdateGhostPosition();
}

void SBK_QueueCar::ShiftFollowingPositionOnGhostRecord(SBK_HeadCar& headCar, SBK_QueueCar* queueCar,
                                                       GhostRecorderBasedOnDistance& ghostRecorder) {
    const float length = ghostRecorder.RecordedLength();
    // Place 1 belongs to the joining wagon, so the first one shifted goes to 2: from 0.91 to 0.82
    // on 10 units of trail without an offset.
    int place = 2;
    for (SBK_QueueCar* car = queueCar; car; car = car->nextQueueCar.Get(), ++place) {
        Ref<FollowGhostRecord> body = car->physicFollowingGhostRecord;
        Ref<FollowGhostRecord> steering = car->steeringFollowingGhostRecord;
        const float bodyFrom = body->normalizedPositionOnRecord;
        const float steeringFrom = steering->normalizedPositionOnRecord;
        const float bodyTo = BodyPositionOnRecord(headCar, place, length);
        const float steeringTo = SteeringPositionOnRecord(headCar, place, length);
        // The timers run side by side and hold copies of the references, so a follower that goes
        // away during the slide is skipped.
        StartRoutine(CoroutineUtil::TimerCoroutine(ShiftSeconds, [=](CoroutineTimer& timer) {
            const float t = timer.Elapsed01();
            if (body) body->normalizedPositionOnRecord = engine::Mathf::Lerp(bodyFrom, bodyTo, t);
            if (steering) steering->normalizedPositionOnRecord = engine::Mathf::Lerp(steeringFrom, steeringTo, t);
        }));
    }
}

REFLECT(SBK_QueueCar, SBK_BaseQueueableCar) {
    FIELDS(rigidbody, trigger, collider, physicFollowingGhostRecord, positionPivotFollowingPhysic,
           steeringFollowingGhostRecord);
}
REFLECT(SBK_QueueCarTrigger, engine::Component) { FIELDS(queueCar); }

} // namespace octolane
