#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace octolane {

class MRW_PlayerCar;
class MRW_PotentialSpot;

/// The zone in which the taxi must stay to pick up or drop off its client.
class MRW_ParkingSpot : public engine::Component {
public:
    engine::Event<> ParkingCompleted;

    /// Takes the spot's pose and shows the zone.
    void SetActiveFromSpot(MRW_PotentialSpot& spot);
    void CarEntered(MRW_PlayerCar& playerCar);
    void CarExited(MRW_PlayerCar& playerCar);

private:
    engine::Routine WaitForStop();

    engine::RoutineHandle wait;
};

/// Tells the zone above it which trigger volume the taxi meets.
class MRW_ParkingSpotTrigger : public engine::Component {
public:
    engine::Ref<MRW_ParkingSpot> parkingSpot;
};

} // namespace octolane
