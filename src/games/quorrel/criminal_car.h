#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "physics/vehicles/arcade_drivers.h"
#include "tracks/paths/waypoint_path.h"

namespace octolane {

/// The fugitive: hands its escape route to its waypoint driver, which takes it from there.
class QRL_CriminalCar : public engine::Component {
public:
    void OnWake() override;

    engine::Ref<WaypointPath> waypoints;
    EndOfPathBehaviour endOfPathBehaviour = EndOfPathBehaviour::Loop;
    engine::Ref<ArcadeVehicleControllerFollowWaypointPath> controllerFollowWaypointPath;
};

} // namespace octolane
