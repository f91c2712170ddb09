#pragma once

#include "app/singletons/scene_singleton.h"
#include "flow/state/game_state.h"

namespace octolane {

/// Counts the level's slots and the cars parked in them; the slots of a level count themselves in as they wake.
class HVY_LevelStateMachine : public SceneSingleton<HVY_LevelStateMachine> {
public:
    int CountOfCarToPark() const { return countOfCarToPark; }
    void SetCountOfCarToPark(int value) { countOfCarToPark = value; }
    int CountOfParkedCars() const { return countOfParkedCars; }
    void SetCountOfParkedCars(int value) { countOfParkedCars = value; }
    bool IsEnded() const { return countOfParkedCars >= countOfCarToPark; }

    void OnWake() override;
    void OnDestroy() override;

private:
    REFLECT_FRIEND(HVY_LevelStateMachine);

    void LevelStateChanged(LevelState state);

    int countOfCarToPark = 0;  ///< The level's slots.
    int countOfParkedCars = 0; ///< Cars parked right so far.
};

} // namespace octolane
