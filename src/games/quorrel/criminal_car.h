#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "flow/state/game_state.h"
#include "physics/vehicles/arcade_drivers.h"
#include "tracks/paths/waypoint_path.h"

namespace octolane {

/// The fugitive: hands its escape route to its waypoint driver, which takes it from there, and pulls over once caught.
class QRL_CriminalCar : public engine::Component {
public:
    void OnWake() override;
    void OnDestroy() override;

    engine::Ref<WaypointPath> waypoints;
    EndOfPathBehaviour endOfPathBehaviour = EndOfPathBehaviour::Loop;
    engine::Ref<ArcadeVehicleControllerFollowWaypointPath> controllerFollowWaypointPath;

private:
    void OnGameStateChanged(GameState state);
    void PullOver();
};

} // namespace octolane
