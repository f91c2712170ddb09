#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/text/world_text.h"
#include "games/halvoy/parking_states.h"

namespace octolane {

class HVY_PlayerCar;

/// One parking slot of the yard: free, with a car moving in it, or filled; it celebrates a car parked right in it and
/// counts it, and the last one filled wins the level.
class HVY_ParkingSlot : public engine::Component {
public:
    ParkingSlotState State() const { return _state; }
    /// Shows the one graphic of the state.
    void SetState(ParkingSlotState value);

    void CarEntered(HVY_PlayerCar& playerCar);
    void CarExited(HVY_PlayerCar& playerCar);
    void CarParkedInto(HVY_PlayerCar& playerCar);

    void OnWake() override;

    engine::Ref<engine::Transform> availableGraphic;
    engine::Ref<engine::Transform> activatedGraphic;
    engine::Ref<engine::Transform> filledGraphic;
    engine::Ref<engine::Transform> halo;
    engine::Ref<engine::ParticleSystem> confettis;
    engine::Ref<engine::WorldText> parkedText;
    engine::Ref<HVY_PlayerCar> parkedCar;

private:
    REFLECT_FRIEND(HVY_ParkingSlot);

    engine::Routine ParkedFeedback(engine::Ref<HVY_PlayerCar> car);

    ParkingSlotState _state = ParkingSlotState::Unknown;
};

/// Tells a car which slot the trigger volume it meets belongs to.
class HVY_ParkingSlotTrigger : public engine::Component {
public:
    engine::Ref<HVY_ParkingSlot> parkingSlot;
};

} // namespace octolane
