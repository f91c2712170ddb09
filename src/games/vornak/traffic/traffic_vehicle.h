#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "flow/state/game_state.h"
#include "physics/vehicles/arcade_drivers.h"

namespace octolane {

class VNK_TrafficPath;

/// The settings of one traffic car.
class VNK_TrafficVehicle : public engine::Component {
public:
    engine::Ref<VNK_TrafficPath> path; ///< Replaced by the path the car chooses when play starts.
    EndOfPathBehaviour endOfPathBehaviour = EndOfPathBehaviour::Loop;
};

/// Drives a traffic car once play starts: it takes the path whose next point lies most nearly straight ahead, then
/// drives along it point by point, looping or stopping at its end.
class VNK_TrafficVehicleController : public ArcadeVehicleControllerDriveToTarget {
public:
    /// The path of AllPaths whose first point lies most nearly ahead; the car's index is set to that point.
    bool TryGetFirstPointOnAnyPath(engine::Ref<VNK_TrafficPath>& nearestPath, engine::Vector3& nextPosition);
    /// The point of the path most nearly ahead of the car, within its view cone.
    bool TryGetFirstPointOnPath(VNK_TrafficPath* path, engine::Vector3& nextPosition, float& nextPositionDistance,
                                int& nextPointIndex, float& nextPointAngleDelta);
    bool TryGetNextPointOnPath(engine::Vector3& outPoint);

    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<VNK_TrafficVehicle> trafficVehicle;
    float yOffsetFromPath = 0.5f; ///< Units added to the height of every path point.
    int currentWaypointIndex = 0;

private:
    REFLECT_FRIEND(VNK_TrafficVehicleController);

    void GameStateChanged(GameState state);
    engine::Routine TrafficBehaviour();
    const engine::Transform& Frame() const;
    engine::Vector3 Raised(engine::Vector3 point) const { return point + engine::Vector3(0, yOffsetFromPath, 0); }
};

} // namespace octolane
