/*
 * Simulates a spring along one axis and moves transforms by the result, without a rigidbody. Each
 * update banks its time, spends it in fixed sub-steps that change only the velocity, then moves
 * the transform once. All sub-steps of one update therefore cast from the same position. The
 * vehicle body runs its two suspensions first and derives its own height and pitch from where they
 * ended up.
 */
#include "physics/suspensions/arcade_suspension.h"

#include <algorithm>
#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/scene/transform.h"

namespace octolane {

using engine::Vector3;

bool ArcadeSuspension::TryGetHitDistanceOnDownRaycast(const engine::Transform& transform, float raycastLength,
                                                      float& normalizedDistance, int layerMask,
                                                      engine::QueryTriggers queryTrigger) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(transform.Position(), -transform.Up(), hit, raycastLength, layerMask, queryTrigger)) {
        normalizedDistance = 1;
        return false;
    }
    // The length must be above 0, as it divides here.
    normalizedDistance = std::clamp(hit.distance, 0.0f, raycastLength) / raycastLength;
    return true;
}

void ArcadeSuspension::OnUpdate() {
    float dt = UpdateDeltaTime();
    if (dt <= 0) return;
    deltaTimeToConsume += dt;
    // From an empty bank, a 0.12 s update runs two sub-steps and keeps about 0.02 s for the next.
    while (deltaTimeToConsume >= fixedDeltaTime) {
        deltaTimeToConsume -= fixedDeltaTime;
        SubStep();
    }
    engine::Transform& transform = GetTransform();
    // Uses the update's own time, so an update too short for a sub-step still moves.
    transform.SetLocalPosition(transform.LocalPosition() + Vector3(0, velocity * dt, 0));
}

void ArcadeSuspension::SubStep() {
    isGrounded = TryGetHitDistanceOnDownRaycast(GetTransform(), suspensionLength, normalizedDistanceToGround);
    float compression = 1 - normalizedDistanceToGround;
    // Starting on the ground: the fall stops before the spring pushes.
    if (compression >= 1) velocity = 0;
    spring.ComputeSpringVelocity(compression, velocity, fixedDeltaTime);
    velocity += gravity * fixedDeltaTime;
    // The clamp stops a large drag from reversing the velocity; the default keeps 0.975 of it per
    // sub-step.
    velocity *= std::clamp(1 - drag * fixedDeltaTime, 0.0f, 1.0f);
    // A NaN would otherwise feed every later sub-step.
    if (std::isnan(velocity)) velocity = 0;
}

void ArcadeVehicleSuspensionBody::OnUpdate() {
    frontSuspension->ApplyUpdate();
    rearSuspension->ApplyUpdate();
    Vector3 front = frontSuspension->GetTransform().LocalPosition();
    Vector3 rear = rearSuspension->GetTransform().LocalPosition();
    engine::Transform& transform = GetTransform();
    Vector3 position = transform.LocalPosition();
    transform.SetLocalPosition({position.x, (front.y + rear.y) / 2, position.z});
    // Heights 0.5 and 0.3 at points 2 apart give 0.2 / 2 * 45 = 4.5 degrees, applied as -4.5
    // because the front is higher.
    float angle = std::abs(front.y - rear.y) / Vector3::Distance(front, rear) * angleMultiplier;
    transform.SetLocalRotation(engine::Quaternion::Euler({rear.y > front.y ? angle : -angle, 0, 0}));
}

REFLECT(ArcadeSuspension, UpdateableBehaviour) {
    FIELDS(suspensionLength, spring, gravity, drag, isGrounded, normalizedDistanceToGround, velocity,
           deltaTimeToConsume);
}
REFLECT(ArcadeVehicleSuspensionBody, UpdateableBehaviour) { FIELDS(frontSuspension, rearSuspension, angleMultiplier); }

} // namespace octolane
