#include "games/halvoy/level_state_machine.h"

#include "flow/state/level_state_machine.h"

namespace octolane {

void HVY_LevelStateMachine::OnWake() {
    SceneSingleton::OnWake();
    LevelStateMachine::OnStateChanged().Add(this, &HVY_LevelStateMachine::LevelStateChanged);
}

void HVY_LevelStateMachine::OnDestroy() {
    SceneSingleton::OnDestroy();
    LevelStateMachine::OnStateChanged().Remove(this, &HVY_LevelStateMachine::LevelStateChanged);
}

// The next level's slots wake before it initialises, so only the parked cars are cleared then; the slots' count is
// cleared as the level leaves.
void HVY_LevelStateMachine::LevelStateChanged(LevelState state) {
    if (state == LevelState::Initializing) countOfParkedCars = 0;
    if (state == LevelState::Uninitializing) countOfCarToPark = 0;
}

REFLECT(HVY_LevelStateMachine, engine::Component) { FIELDS(countOfCarToPark, countOfParkedCars); }

} // namespace octolane
