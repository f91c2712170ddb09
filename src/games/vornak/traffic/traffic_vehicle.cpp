/*
 * Drives a traffic car along a path of waypoints. On StartPlaying a routine rates the points of
 * the listed paths by their angle and distance from the car's heading, stores the winning path in
 * the vehicle's settings, and then hands the base driver one target after another. The search and
 * the drive share currentWaypointIndex: the search sets it to the chosen point and each step
 * advances it. The search runs once per start, so the paths must be listed by then.
 */
#include "games/vornak/traffic/traffic_vehicle.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "flow/state/game_state_machine.h"
#include "foundation/vectors/vector3_extensions.h"
#include "foundation/vectors/vector3_util.h"
#include "games/vornak/traffic/traffic_path.h"

namespace octolane {
namespace {

using engine::Vector3;

constexpr float ViewConeAngle = 45;     ///< Degrees, the whole cone.
constexpr float ViewConeDistance = 500; ///< Units.
constexpr float PointAngleBand = 2;     ///< Degrees within which a nearer point of one path wins.
constexpr float PathAngleBand = 1;      ///< Degrees within which a nearer path wins.
constexpr float Largest = std::numeric_limits<float>::max();

/// Whether a candidate replaces the best so far: a smaller angle always, a nearer one within the band.
bool IsBetter(float angle, float distance, float bestAngle, float bestDistance, float band) {
    // With a band of 2 and a best of 10 degrees at 50 units, 9.9 degrees at 300 units wins by
    // angle, and 11.5 degrees at 20 units wins by distance. 12 degrees at 20 units loses, since
    // the difference must be below the band. The band is measured from the current best, so the
    // order of candidates can affect the result.
    if (angle < bestAngle) return true;
    return std::abs(angle - bestAngle) < band && distance < bestDistance;
}

} // namespace

void VNK_TrafficVehicleController::OnEnable() {
    // A car that is disabled when play starts misses the event, and enabling it later does not
    // start it until the next StartPlaying.
    GameStateMachine::OnStateChanged().Add(this, &VNK_TrafficVehicleController::GameStateChanged);
}

void VNK_TrafficVehicleController::OnDisable() {
    GameStateMachine::OnStateChanged().Remove(this, &VNK_TrafficVehicleController::GameStateChanged);
}

void VNK_TrafficVehicleController::GameStateChanged(GameState state) {
    if (state == GameState::StartPlaying) StartRoutine(TrafficBehaviour());
}

const engine::Transform& VNK_TrafficVehicleController::Frame() const {
    return controller->orientedBody ? *controller->orientedBody : controller->GetTransform();
}

bool VNK_TrafficVehicleController::TryGetFirstPointOnPath(VNK_TrafficPath* path, Vector3& nextPosition,
                                                          float& nextPositionDistance, int& nextPointIndex,
                                                          float& nextPointAngleDelta) {
    // The outputs are set before any check, so a failed search leaves defined values: the zero
    // point, the largest distance and angle, and index -1.
    nextPosition = Vector3::Zero();
    nextPositionDistance = Largest;
    nextPointAngleDelta = Largest;
    nextPointIndex = -1;
    if (!path) return false;
    const std::vector<Vector3>& points = path->PathPoints();
    if (points.size() < 2) return false;
    const engine::Transform& frame = Frame();
    Vector3 origin = frame.Position();
    for (size_t i = 0; i < points.size(); ++i) {
        // The point is judged at the car's own height, so a path above or below the car is rated
        // by its horizontal direction and distance. The result returned at the end keeps the
        // point's real height.
        Vector3 flat = Vector3Extensions::WithY(points[i], origin.y);
        float angle = 0;
        float distance = 0;
        if (!Vector3Util::IsInsideCone(flat, origin, frame.Forward(), ViewConeAngle, ViewConeDistance, angle, distance))
            continue;
        // The first point inside the cone is taken without comparison; index -1 means there is no
        // best yet.
        if (nextPointIndex != -1 &&
            !IsBetter(angle, distance, nextPointAngleDelta, nextPositionDistance, PointAngleBand))
            continue;
        nextPointIndex = static_cast<int>(i);
        nextPointAngleDelta = angle;
        nextPositionDistance = distance;
    }
    if (nextPointIndex == -1) return false;
    nextPosition = points[static_cast<size_t>(nextPointIndex)];
    return true;
}

bool VNK_TrafficVehicleController::TryGetFirstPointOnAnyPath(engine::Ref<VNK_TrafficPath>& nearestPath,
                                                             Vector3& nextPosition) {
    nearestPath = {};
    nextPosition = Vector3::Zero();
    float bestAngle = Largest;
    float bestDistance = Largest;
    for (const engine::Ref<VNK_TrafficPath>& path : VNK_TrafficPath::AllPaths()) {
        Vector3 point;
        float distance = 0;
        float angle = 0;
        int index = -1;
        // A listed path that is gone comes in as null and is skipped here, like one with fewer
        // than two points or none in view.
        if (!TryGetFirstPointOnPath(path.Get(), point, distance, index, angle)) continue;
        // The band between paths is narrower than between points. Against a best of 5 degrees at
        // 80 units, a path at 5.5 degrees and 30 units wins, while one at 6.5 degrees and 30 units
        // loses.
        if (nearestPath && !IsBetter(angle, distance, bestAngle, bestDistance, PathAngleBand)) continue;
        nearestPath = path;
        nextPosition = point;
        // Written together with the path so that the two always match; when no path is found the
        // old index stays.
        currentWaypointIndex = index;
        bestAngle = angle;
        bestDistance = distance;
    }
    return static_cast<bool>(nearestPath);
}

bool VNK_TrafficVehicleController::TryGetNextPointOnPath(Vector3& outPoint) {
    outPoint = Vector3::Zero();
    VNK_TrafficPath* path = trafficVehicle->path.Get();
    // At least two points are required, which keeps index 1 valid after the jump back to the
    // start.
    if (!path || path->PathPoints().size() < 2) return false;
    const std::vector<Vector3>& points = path->PathPoints();
    // With 4 points, advancing from index 3 gives 4, the end. Stop returns false there, and a
    // looping path goes on to index 0. Any other path teleports the car to point 0 and aims at
    // index 1, since the car already stands on the first point.
    ++currentWaypointIndex;
    if (currentWaypointIndex >= static_cast<int>(points.size())) {
        if (trafficVehicle->endOfPathBehaviour == EndOfPathBehaviour::Stop) return false;
        if (path->isLooping) {
            currentWaypointIndex = 0;
        } else {
            controller->TeleportTo(Raised(points.front()));
            currentWaypointIndex = 1;
        }
    }
    outPoint = points[static_cast<size_t>(currentWaypointIndex)];
    return true;
}

engine::Routine VNK_TrafficVehicleController::TrafficBehaviour() {
    engine::Ref<VNK_TrafficPath> chosen;
    Vector3 point;
    bool found = TryGetFirstPointOnAnyPath(chosen, point);
    // Stored even when the search fails, so a path set beforehand is cleared in that case.
    trafficVehicle->path = chosen;
    if (!found) {
        engine::Log::Error("No path or unable to find a first point to start with", this);
        co_return;
    }
    do {
        // The search result is the first target, so the path advances only after it is reached.
        // The target is raised: with an offset of 0.5, a point at height 2 is aimed at as 2.5.
        SetDriveTargetPosition(Raised(point));
        while (!IsTargetReached())
            co_await engine::NextFrame();
    } while (TryGetNextPointOnPath(point));
}

REFLECT(VNK_TrafficVehicle, engine::Component) { FIELDS(path, endOfPathBehaviour); }
REFLECT(VNK_TrafficVehicleController, ArcadeVehicleControllerDriveToTarget) {
    FIELDS(trafficVehicle, yOffsetFromPath, currentWaypointIndex);
}

} // namespace octolane
