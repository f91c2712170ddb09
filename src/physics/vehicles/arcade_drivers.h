#pragma once

#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "flow/state/game_state.h"
#include "flow/state/game_state_listener.h"
#include "foundation/maths/motion_laws.h"
#include "input/controllers/vstick_input_controller.h"
#include "physics/vehicles/arcade_vehicle_controller.h"
#include "tracks/paths/waypoint_path.h"

namespace octolane {

/// Drives an arcade car toward a point and tells when it is there; the base of the traffic drivers.
class ArcadeVehicleControllerDriveToTarget : public engine::Component {
public:
    engine::Event<> TargetReached;

    /// The marker's position when there is one.
    engine::Vector3 DriveTargetPosition() const;
    /// Moves the marker along and clears the reached state, silently.
    void SetDriveTargetPosition(engine::Vector3 value);
    bool IsTargetReached() const { return _isTargetReached; }

    void OnAuthored() override;
    void OnWake() override;
    void OnDestroy() override;

    engine::Ref<ArcadeVehicleController> controller;
    engine::Ref<engine::Transform> driveTarget; ///< Optional marker that carries the point.
    float targetReachedDistance = 0.5f;         ///< Horizontal units.

protected:
    void SetIsTargetReached(bool value);
    virtual void OnTargetReached() { TargetReached.Raise(); }
    /// Steers within a unit of the target more and more gently.
    virtual void OnControllerPreFixedUpdate();

private:
    REFLECT_FRIEND(ArcadeVehicleControllerDriveToTarget);

    void PreFixedUpdate() { OnControllerPreFixedUpdate(); }

    engine::Vector3 _driveTargetPosition;
    bool _isTargetReached = false;
};

enum class EndOfPathBehaviour : int32_t { Loop = 0, Stop = 1 };

/// Drives an arcade car from point to point along a waypoint path once play starts: traffic.
class ArcadeVehicleControllerFollowWaypointPath : public ArcadeVehicleControllerDriveToTarget {
public:
    ArcadeVehicleControllerFollowWaypointPath() { targetReachedDistance = 0.5f; }

    void OnEnable() override;
    void OnDisable() override;

    float yOffsetFromWaypoints = 0.5f; ///< World units above each waypoint.
    engine::Ref<WaypointPath> waypoints;
    EndOfPathBehaviour endOfPathBehaviour = EndOfPathBehaviour::Loop;
    int currentWaypointIndex = 0;

private:
    REFLECT_FRIEND(ArcadeVehicleControllerFollowWaypointPath);

    void OnGameStateChanged(GameState state);
    engine::Routine TrafficBehaviour();
    /// The point nearest to the car, the first of equals.
    bool TryGetClosedPointOnPath(engine::Vector3& point);
    bool TryGetNextPointOnPath(engine::Vector3& point);
    engine::Vector3 Raised(engine::Vector3 point) const { return point + engine::Vector3(0, yOffsetFromWaypoints, 0); }
};

/// Turns the virtual stick into a direction seen from the camera.
class ArcadeVehiclePlayerController : public engine::Component {
public:
    bool IsControlledByPlayer() const { return isControlledByPlayer; }
    void SetIsControlledByPlayer(bool value) { isControlledByPlayer = value; }

    void OnAuthored() override;
    void OnWake() override;
    void OnDestroy() override;
    void OnFrame() override;

    engine::Ref<ArcadeVehicleController> controller;
    engine::Ref<VStickInputController> vStickController;
    engine::Ref<UpdateableBehaviour> steeringTarget; ///< Run each frame while the player drives, in Manual mode.

protected:
    virtual void OnControllerPreFixedUpdate();

private:
    REFLECT_FRIEND(ArcadeVehiclePlayerController);

    void PreFixedUpdate() { OnControllerPreFixedUpdate(); }

    bool isControlledByPlayer = true;
};

/// Hands the car to the player when play starts.
class ArcadeVehiclePlayerActivateOnStartPlaying : public GameStateListener<engine::Component> {
public:
    engine::Ref<ArcadeVehiclePlayerController> playerController;

protected:
    void GameStateChanged(GameState state) override;
};

/// Sets a car's top speed from its distance to something, slower the farther.
class ArcadeVehicleSpeedFromDistanceTo : public engine::Component {
public:
    void OnPhysicsStep() override;

    engine::Ref<ArcadeVehicleController> controller;
    engine::Ref<engine::Transform> transformToTrackDistanceFrom;
    RangeInterpolation distanceToSpeed{2, 15, 8, 0};
};

} // namespace octolane
