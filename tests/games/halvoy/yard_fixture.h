#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "flow/state/game_state_machine.h"
#include "games/halvoy/level_state_machine.h"
#include "games/halvoy/parking_slot.h"
#include "games/halvoy/player_car.h"
#include "games/halvoy/player_car_parking_behaviour.h"
#include "support/engine_test.h"

namespace octolane::testing {

/// A flat yard of the game's real content: the garage with its spawn point at the origin, two slots ahead of it and
/// water beyond them, seen from above. Cars are moved by setting their bodies going; the pointer is left alone.
class YardTest : public engine::testing::EngineTest {
protected:
    static constexpr engine::Vector3 LeftSlot{-5, 0, 12};
    static constexpr engine::Vector3 RightSlot{5, 0, 12};

    void SetUp() override;
    void TearDown() override;

    /// Loads the yard with the extra lines of scene and starts play.
    void LoadYard(const std::string& extra = "");

    /// The car that the garage put out last.
    HVY_PlayerCar& Car() { return *cars.back(); }
    HVY_PlayerCarParkingBehaviour& Parking(HVY_PlayerCar& car) {
        return *car.GetComponent<HVY_PlayerCarParkingBehaviour>();
    }
    HVY_ParkingSlot& Slot(const char* name);
    HVY_LevelStateMachine& Level() { return *HVY_LevelStateMachine::Instance(); }
    GameStateMachine& Game() { return *GameStateMachine::Instance(); }

    /// Sets the car going at the speed along +z so that it coasts to a stop at about the point.
    void CoastTo(HVY_PlayerCar& car, engine::Vector3 point, float speed = 4);
    /// Steps until the car's parking state is that one.
    bool StepUntilState(HVY_PlayerCar& car, ParkingState state, int frames = 600);
    /// Live cars, the ones destroyed left out.
    int LiveCars() const;

    std::filesystem::path root;
    std::vector<engine::Ref<HVY_PlayerCar>> cars;

private:
    void Spawned(HVY_PlayerCar& car) { cars.emplace_back(car); }
};

} // namespace octolane::testing
