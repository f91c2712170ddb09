#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "flow/state/game_state_listener.h"
#include "physics/vehicles/arcade_drivers.h"
#include "tracks/paths/waypoint_path.h"

namespace octolane {

/// The fugitive: hands its escape route to its waypoint driver, which takes it from there, and pulls over once caught.
class QRL_CriminalCar : public GameStateListener<engine::Component> {
public:
    void OnWake() override;

    engine::Ref<WaypointPath> waypoints;
    EndOfPathBehaviour endOfPathBehaviour = EndOfPathBehaviour::Loop;
    engine::Ref<ArcadeVehicleControllerFollowWaypointPath> controllerFollowWaypointPath;

private:
    void GameStateChanged(GameState state) override;
    void PullOver();
};

} // namespace octolane
