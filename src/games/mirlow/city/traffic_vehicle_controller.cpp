#include "games/mirlow/city/traffic_vehicle_controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "games/mirlow/city/crossroad.h"
#include "games/mirlow/taxi/player_car.h"
#include "physics/queries/physics_util.h"

namespace octolane {

using engine::Vector3;

constexpr float LeftTurnAngle = -45.0f;      ///< Degrees; sharper turns to the left cross the crossroad's middle.
constexpr float TurnBackAngle = 170.0f;      ///< Degrees; a turn back to the right swings round one waypoint.
constexpr float RightTurnAngle = 45.0f;      ///< Degrees; sharper turns to the right wait for the lane's corner.
constexpr float RightTurnInset = 1.25f;      ///< Units past the lane's corner at which a right turn begins.
constexpr float LookoutHeight = 0.7f;        ///< Units above the body's origin: the middle of the hull.
constexpr float LookoutRadius = 0.7f;        ///< Units: narrower than a car, so that the next lane is not ahead.
constexpr float LookoutDistance = 3.5f;      ///< Units from the car's middle: its bonnet and a car's length more.
constexpr float Patience = 2.0f;             ///< Seconds of giving way, after which two cars nose to nose move on.
constexpr float PushingOn = 1.0f;            ///< Seconds of driving on regardless, before giving way again.
constexpr float WaypointTurnDegrees = 90.0f; ///< Each waypoint of a turn lies a quarter turn round the centre.
constexpr float WaypointCloser = 0.5f;       ///< The first waypoint of a turn is half as far from the centre.
constexpr float LaneLookahead = 3.0f;        ///< Units ahead on the lane at which the car aims: about a car's length.

namespace {

Vector3 TurnedAboutUp(Vector3 local, float degrees) { return engine::Quaternion::Euler(0, degrees, 0) * local; }

Vector3 Closer(Vector3 local) { return {local.x * WaypointCloser, local.y, local.z * WaypointCloser}; }

} // namespace

Vector3 MRW_TrafficVehicleController::Position() const { return controller->orientedBody->Position(); }

Vector3 MRW_TrafficVehicleController::Direction() const { return controller->orientedBody->Forward(); }

void MRW_TrafficVehicleController::OnStart() { StartRoutine(TrafficBehaviour()); }

void MRW_TrafficVehicleController::OnControllerPreFixedUpdate() {
    ArcadeVehicleControllerDriveToTarget::OnControllerPreFixedUpdate();
    KeepToTheLane();
    if (GivesWay()) controller->WorldDirection = Vector3::Zero();
}

// Cars that never wait shoulder each other off their lanes in every crossroad and hang on the kerbs; two that wait
// for each other would wait for ever, so after a while they push on. Walls and kerbs have no body and are never
// waited for.
bool MRW_TrafficVehicleController::GivesWay() {
    engine::RaycastHit hit;
    const engine::Rigidbody& body = *controller->rigidbody;
    Vector3 origin = body.Position() + Vector3::Up() * LookoutHeight;
    if (!PhysicsUtil::SphereCastForBody(origin, LookoutRadius, Direction(), LookoutDistance, body, hit)) {
        _secondsGivingWay = 0;
        return false;
    }
    // The taxi is always waited for: its driver can always move on, and a city car that shoves it is no fun.
    if (hit.rigidbody->GetComponent<MRW_PlayerCar>()) return true;
    _secondsGivingWay += static_cast<float>(engine::Time::Delta());
    if (_secondsGivingWay >= Patience + PushingOn) _secondsGivingWay = 0;
    return _secondsGivingWay < Patience;
}

void MRW_TrafficVehicleController::KeepToTheLane() {
    Vector3 aim = DriveTargetPosition();
    Vector3 offset = aim - controller->rigidbody->Position();
    offset.y = 0;
    const float ahead = Vector3::Dot(offset, _laneDirection);
    if (!IsTargetReached() && ahead > LaneLookahead) {
        aim -= _laneDirection * (ahead - LaneLookahead);
        controller->WorldDirection = (offset - _laneDirection * (ahead - LaneLookahead)).Normalized();
    }
    if (laneAim) laneAim->SetPosition(aim);
}

void MRW_TrafficVehicleController::OnTriggerEnter(engine::Collider& other) {
    auto* trigger = other.Object().GetComponent<MRW_CrossroadTrigger>();
    if (trigger) crossroadEnteredInto = trigger->crossroad;
}

engine::Routine MRW_TrafficVehicleController::TrafficBehaviour() {
    engine::Ref<MRW_Crossroad> first = MRW_Crossroad::GetCrossroadInDirection(Position(), Direction());
    if (!first) co_return;
    co_await SetTargetCrossroad(first);
    for (;;) {
        while (!crossroadEnteredInto || crossroadEnteredInto.Get() != targetCrossroad.Get())
            co_await engine::NextFrame();
        co_await SetTargetCrossroad(targetCrossroad->GetRandomConnectedCrossroadNotInOppositeDirection(Direction()));
        crossroadEnteredInto = {};
    }
}

engine::Routine MRW_TrafficVehicleController::SetTargetCrossroad(engine::Ref<MRW_Crossroad> crossroad) {
    if (!crossroad) {
        engine::Log::Warning("No more crossroad targetted", this);
        co_return;
    }
    engine::Ref<MRW_Crossroad> previous = targetCrossroad;
    targetCrossroad = crossroad;
    _laneDirection = Vector3::Zero(); // a turn's waypoints are driven to straight
    float angle = 0;
    Vector3 way;
    if (previous) {
        way = crossroad->GetTransform().Position() - previous->GetTransform().Position();
        way.y = 0;
        angle = Vector3::SignedAngle(Direction(), way, Vector3::Up());
    }
    if (previous && angle < LeftTurnAngle) {
        const engine::Transform& centre = previous->GetTransform();
        Vector3 lane = TurnedAboutUp(centre.InverseTransformPoint(DriveTargetPosition()), -WaypointTurnDegrees);
        co_await DriveThrough(centre.TransformPoint(Closer(lane)));
        co_await DriveThrough(centre.TransformPoint(TurnedAboutUp(lane, -WaypointTurnDegrees)));
    } else if (previous && angle > TurnBackAngle) {
        const engine::Transform& centre = previous->GetTransform();
        Vector3 lane = TurnedAboutUp(centre.InverseTransformPoint(DriveTargetPosition()), WaypointTurnDegrees);
        co_await DriveThrough(centre.TransformPoint(Closer(lane)));
    } else if (previous && angle > RightTurnAngle) {
        // The car enters the crossroad's volume well before its lane's corner: turning there, or even at the
        // corner, would swing its side over the pavement and leave it hung on the kerb.
        co_await DriveThrough(DriveTargetPosition() + Direction() * RightTurnInset);
    }
    Vector3 lanePoint = crossroad->GetNearestPositionSnappedToLane(Position());
    lanePoint.y = Position().y;
    SetDriveTargetPosition(lanePoint);
    _laneDirection = way.Normalized();
}

engine::Routine MRW_TrafficVehicleController::DriveThrough(Vector3 point) {
    SetDriveTargetPosition(point);
    while (!IsTargetReached())
        co_await engine::NextFrame();
}

REFLECT(MRW_TrafficVehicleController, ArcadeVehicleControllerDriveToTarget) {
    FIELDS(targetCrossroad, crossroadEnteredInto, laneAim);
}

} // namespace octolane
