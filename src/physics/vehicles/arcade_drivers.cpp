/*
 * Different sources of driving intent for one vehicle controller, most of which steer by writing
 * its WorldDirection. The target driver turns a position into a direction and tracks arrival; the
 * path follower builds on it, feeding it one waypoint at a time from a coroutine and waiting for
 * the reached flag. The player driver writes the same field from a stick, and the distance
 * component sets only the speed. Since the direction is overwritten each time, two drivers active
 * on one controller would compete.
 */
#include "physics/vehicles/arcade_drivers.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "flow/state/game_state_machine.h"
#include "input/controllers/input_controller_util.h"

namespace octolane {

using engine::Vector3;

Vector3 ArcadeVehicleControllerDriveToTarget::DriveTargetPosition() const {
    // An assigned transform wins over the stored position, so moving that transform moves the
    // target.
    return driveTarget ? driveTarget->Position() : _driveTargetPosition;
}

void ArcadeVehicleControllerDriveToTarget::SetDriveTargetPosition(Vector3 value) {
    _driveTargetPosition = value;
    // Keeps the transform in step; otherwise DriveTargetPosition would go on returning its old
    // place.
    if (driveTarget) driveTarget->SetPosition(value);
    // Lets the next arrival be reported again. Without it, the path routine would see the old flag
    // and skip straight past the new waypoint.
    _isTargetReached = false;
}

void ArcadeVehicleControllerDriveToTarget::SetIsTargetReached(bool value) {
    // The setter is called repeatedly while the vehicle stands at its target, and this makes
    // OnTargetReached run once per arrival.
    if (value == _isTargetReached) return;
    _isTargetReached = value;
    if (value) OnTargetReached();
}

void ArcadeVehicleControllerDriveToTarget::OnAuthored() { controller = GetComponent<ArcadeVehicleController>(); }

void ArcadeVehicleControllerDriveToTarget::OnWake() {
    controller->PreFixedUpdate.Add(this, &ArcadeVehicleControllerDriveToTarget::PreFixedUpdate);
    // Targets its own position so that the vehicle stays put until it is given somewhere to go. An
    // assigned driveTarget is moved here as well.
    SetDriveTargetPosition(GetTransform().Position());
}

void ArcadeVehicleControllerDriveToTarget::OnDestroy() {
    if (controller) controller->PreFixedUpdate.Remove(this, &ArcadeVehicleControllerDriveToTarget::PreFixedUpdate);
}

void ArcadeVehicleControllerDriveToTarget::OnControllerPreFixedUpdate() {
    Vector3 offset = DriveTargetPosition() - controller->rigidbody->Position();
    // Height is ignored, so a waypoint raised above the road can still be reached.
    offset.y = 0;
    bool reached = offset.Magnitude() < targetReachedDistance;
    // Beyond one unit the drive is at full strength; an offset of 0.4 that is not yet within reach
    // gives a direction of length 0.4, easing the approach.
    controller->WorldDirection = reached ? Vector3::Zero() : Vector3::ClampMagnitude(offset, 1);
    SetIsTargetReached(reached);
}

void ArcadeVehicleControllerFollowWaypointPath::OnEnable() {
    GameStateMachine::OnStateChanged().Add(this, &ArcadeVehicleControllerFollowWaypointPath::OnGameStateChanged);
}

void ArcadeVehicleControllerFollowWaypointPath::OnDisable() {
    GameStateMachine::OnStateChanged().Remove(this, &ArcadeVehicleControllerFollowWaypointPath::OnGameStateChanged);
}

void ArcadeVehicleControllerFollowWaypointPath::OnGameStateChanged(GameState state) {
    // Driving begins on this state change only, so a component enabled later waits for the next
    // one.
    if (state == GameState::StartPlaying) StartRoutine(TrafficBehaviour());
}

// Scans all points for the one nearest to the body and leaves its index in currentWaypointIndex,
// from which TryGetNextPointOnPath continues.
bool ArcadeVehicleControllerFollowWaypointPath::TryGetClosedPointOnPath(Vector3& point) {
    point = Vector3::Zero();
    if (!waypoints) return false;
    const std::vector<Vector3>& points = waypoints->PathPoints();
    Vector3 from = controller->rigidbody->Position();
    currentWaypointIndex = -1;
    float nearest = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        float distance = Vector3::Distance(points[i], from);
        // The -1 lets the first point in whatever its distance. Ties keep the earlier point:
        // distances 5, 3, 3 choose index 1.
        if (currentWaypointIndex != -1 && distance >= nearest) continue;
        nearest = distance;
        currentWaypointIndex = static_cast<int>(i);
    }
    // Still -1 only when the path has no points.
    if (currentWaypointIndex == -1) return false;
    point = points[static_cast<size_t>(currentWaypointIndex)];
    return true;
}

bool ArcadeVehicleControllerFollowWaypointPath::TryGetNextPointOnPath(Vector3& point) {
    point = Vector3::Zero();
    // A single point has no next one, so the routine ends after reaching it. Two points also
    // guarantee that index 1 below exists.
    if (!waypoints || waypoints->PathPoints().size() < 2) return false;
    const std::vector<Vector3>& points = waypoints->PathPoints();
    ++currentWaypointIndex;
    if (currentWaypointIndex >= static_cast<int>(points.size())) {
        // On a path of four points this is reached when the index goes from 3 to 4. Stop ends the
        // routine, a looping path drives on to point 0, and an open path jumps back to its start.
        if (endOfPathBehaviour == EndOfPathBehaviour::Stop) return false;
        if (waypoints->isLooping) {
            currentWaypointIndex = 0;
        } else {
            controller->TeleportTo(Raised(points.front()));
            // The teleport already put the vehicle at point 0, so the next target is point 1.
            currentWaypointIndex = 1;
        }
    }
    point = points.at(static_cast<size_t>(currentWaypointIndex));
    return true;
}

engine::Routine ArcadeVehicleControllerFollowWaypointPath::TrafficBehaviour() {
    Vector3 point;
    if (!TryGetClosedPointOnPath(point)) {
        engine::Log::Error("No path or unable to find a first point to start with", this);
        co_return;
    }
    // The nearest point is driven to first, and only then is the next one asked for. Each pass
    // sets the target before it waits, because setting it clears the reached flag.
    do {
        SetDriveTargetPosition(Raised(point));
        while (!IsTargetReached())
            co_await engine::NextFrame();
    } while (TryGetNextPointOnPath(point));
}

void ArcadeVehiclePlayerController::OnAuthored() {
    controller = GetComponent<ArcadeVehicleController>();
    vStickController = GetComponent<VStickInputController>();
}

void ArcadeVehiclePlayerController::OnWake() {
    controller->PreFixedUpdate.Add(this, &ArcadeVehiclePlayerController::PreFixedUpdate);
}

void ArcadeVehiclePlayerController::OnDestroy() {
    if (controller) controller->PreFixedUpdate.Remove(this, &ArcadeVehiclePlayerController::PreFixedUpdate);
}

void ArcadeVehiclePlayerController::OnControllerPreFixedUpdate() {
    VStickInputController& stick = *vStickController;
    // Writes zero instead of just returning, since the controller would otherwise keep the last
    // direction after the stick is released.
    if (!isControlledByPlayer || stick.Value() <= 0) {
        controller->WorldDirection = Vector3::Zero();
        return;
    }
    Vector3 forward, right;
    NewTouchInputControllerExtensions::GetOrientationAxis(stick, nullptr, forward, right);
    // The stick's value scales the result: pushed straight up at 0.5, it gives half of the forward
    // axis.
    controller->WorldDirection = (right * stick.Direction().x + forward * stick.Direction().y) * stick.Value();
}

void ArcadeVehiclePlayerController::OnFrame() {
    if (isControlledByPlayer) steeringTarget->ApplyUpdate();
}

void ArcadeVehiclePlayerActivateOnStartPlaying::GameStateChanged(GameState state) {
    // Only ever hands control over; no other state takes it back here.
    if (state == GameState::StartPlaying) playerController->SetIsControlledByPlayer(true);
}

void ArcadeVehicleSpeedFromDistanceTo::OnPhysicsStep() {
    // With nothing to track, the controller keeps the speed it has.
    if (!transformToTrackDistanceFrom) return;
    float distance = Vector3::Distance(transformToTrackDistanceFrom->Position(), GetTransform().Position());
    // Rewritten every physics step, so a speed set elsewhere lasts only until the next one.
    controller->speed = distanceToSpeed.Convert(distance);
}

REFLECT(ArcadeVehicleControllerDriveToTarget, engine::Component) {
    FIELDS(controller, driveTarget, targetReachedDistance, _driveTargetPosition, _isTargetReached);
}
REFLECT_ENUM(EndOfPathBehaviour, Loop, Stop);
REFLECT(ArcadeVehicleControllerFollowWaypointPath, ArcadeVehicleControllerDriveToTarget) {
    FIELDS(yOffsetFromWaypoints, waypoints, endOfPathBehaviour, currentWaypointIndex);
}
REFLECT(ArcadeVehiclePlayerController, engine::Component) {
    FIELDS(controller, vStickController, steeringTarget, isControlledByPlayer);
}
REFLECT(ArcadeVehiclePlayerActivateOnStartPlaying, engine::Component) { FIELDS(playerController); }
REFLECT(ArcadeVehicleSpeedFromDistanceTo, engine::Component) {
    FIELDS(controller, transformToTrackDistanceFrom, distanceToSpeed);
}

} // namespace octolane
