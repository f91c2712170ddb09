#pragma once

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "physics/vehicles/groundable_controller.h"
#include "tracks/following/smooth_follow_rigidbody.h"

namespace octolane {

/// The arcade car: a driver writes one world direction before each physics step, and the car pushes along it,
/// bends its slide onto its forward axis, coasts to a stop without a direction and never exceeds one speed. It does
/// not turn itself: its rig turns `orientedBody` toward where it is driven.
class ArcadeVehicleController : public OrientableController {
public:
    engine::Event<> Moving;
    engine::Event<> Stopped;
    /// After the ground probe, before the car moves: drivers write WorldDirection here.
    engine::Event<> PreFixedUpdate;
    engine::Event<> PostFixedUpdate;

    /// Moves the body there at once, and what shows it with it.
    void TeleportTo(engine::Vector3 position);

    void OnPhysicsStep() override;
    void OnFrame() override;

    engine::Ref<SmoothFollowRigidbody> smoothFollowRigidbody; ///< Shows the body smoothly between steps.
    engine::Ref<UpdateableBehaviour> pitchPivotSmooth;        ///< Run by the car each frame, in Manual mode.
    float acceleration = 10;                                  ///< Units a second squared for a unit direction.
    float slowDownDrag = 5;                                   ///< A second, without a direction.
    float speed = 5;                                          ///< Top speed, units a second.
    float grip = 50;                                          ///< A second.
    float speedThresholdForMovingState = 2;                   ///< Units a second.
    bool isMoving = false;
    /// The driver's wish; its length scales the push, twice over.
    engine::Vector3 WorldDirection;

private:
    REFLECT_FRIEND(ArcadeVehicleController);

    engine::Vector3 Push(engine::Vector3 ground) const;
    void UpdateMovingState();
};

} // namespace octolane
