/*
 * Rewrites the car's velocity once per physics step, in the frame of `orientedBody`: grip first,
 * then push or drag, then the speed cap. `PreFixedUpdate` comes ahead of this so that a driver's
 * direction counts in the same step, and `PostFixedUpdate` follows once velocity and moving state
 * are settled.
 */
#include "physics/vehicles/arcade_vehicle_controller.h"

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "foundation/maths/math_util.h"

namespace octolane {

using engine::Vector3;

namespace {

bool IsZero(Vector3 v) { return v.SqrMagnitude() < 1e-10f; }

} // namespace

void ArcadeVehicleController::OnPhysicsStep() {
    GroundableController::OnPhysicsStep();
    PreFixedUpdate.Raise();

    Vector3 local = orientedBody->InverseTransformDirection(rigidbody->Velocity());
    Vector3 ground{local.x, 0, local.z};
    MathUtil::TransferVelocity(ground, Vector3::Forward(), grip);
    if (!IsZero(WorldDirection))
        ground = Push(ground);
    else
        MathUtil::ApplyDrag(ground, slowDownDrag);
    // Capped after the push, and without the vertical part, so a fall keeps its speed.
    ground = Vector3::ClampMagnitude(ground, speed);
    rigidbody->SetVelocity(orientedBody->TransformDirection({ground.x, local.y, ground.z}));

    UpdateMovingState();
    PostFixedUpdate.Raise();
}

Vector3 ArcadeVehicleController::Push(Vector3 ground) const {
    Vector3 direction = orientedBody->InverseTransformDirection(WorldDirection);
    // The ground normal is a world direction and is used as it is, in the car's frame.
    if (groundCasters.IsGrounded()) direction = Vector3::ProjectOnPlane(direction, groundCasters.Normal());
    // A direction of length 0.5 with an acceleration of 10 pushes at 0.5 * 0.5 * 10 = 2.5, before
    // any loss to the slope.
    MathUtil::AddForce(ground, direction * (WorldDirection.Magnitude() * acceleration),
                       engine::ForceMode::Acceleration);
    return ground;
}

void ArcadeVehicleController::UpdateMovingState() {
    // The old state is kept so that an event is raised on a change alone, with `isMoving` already
    // updated.
    bool wasMoving = isMoving;
    isMoving = rigidbody->Velocity().Magnitude() >= speedThresholdForMovingState;
    if (!wasMoving && isMoving) Moving.Raise();
    if (wasMoving && !isMoving) Stopped.Raise();
}

void ArcadeVehicleController::OnFrame() { pitchPivotSmooth->ApplyUpdate(); }

void ArcadeVehicleController::TeleportTo(Vector3 position) {
    // The follower, when set, takes over the whole move.
    if (smoothFollowRigidbody) {
        smoothFollowRigidbody->Teleport(position);
        return;
    }
    engine::Log::Warning("No rigidbody smooth follower, is it intended ?", this);
    rigidbody->GetTransform().SetPosition(position);
    rigidbody->SetPosition(position);
}

REFLECT(ArcadeVehicleController, OrientableController) {
    FIELDS(smoothFollowRigidbody, pitchPivotSmooth, acceleration, slowDownDrag, speed, grip,
           speedThresholdForMovingState, isMoving, WorldDirection);
}

} // namespace octolane
