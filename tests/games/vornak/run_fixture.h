#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "flow/state/game_state_machine.h"
#include "games/vornak/car/acceleration_controller.h"
#include "games/vornak/car/fuel_tubes_rack.h"
#include "games/vornak/car/player_car.h"
#include "games/vornak/run/game_run.h"
#include "games/vornak/run/game_run_state_machine.h"
#include "support/engine_test.h"

namespace octolane::testing {

/// A straight road over the sea with the game's machines and a player car at its start, written as a game's content
/// of its own; each test places the pickups and zones it needs.
class VornakRunTest : public engine::testing::EngineTest {
protected:
    static constexpr double StepsPerSecond = 50;

    void SetUp() override;

    void Write(std::string_view name, std::string_view text);
    /// Loads the road with the objects given, as scene text, and lets everything start.
    void LoadRoad(std::string_view objects = "");
    void Steps(int count) { Step(count, StepsPerSecond); }
    void StartPlaying();

    engine::SceneObject& Find(std::string_view path) { return *engine::World::FindScene("Road")->Find(path); }
    template <class T>
    T& Get(std::string_view path) {
        return *Find(path).GetComponent<T>();
    }
    GameStateMachine& Game() { return *GameStateMachine::Instance(); }
    VNK_GameRunStateMachine& Run() { return *VNK_GameRunStateMachine::Instance(); }
    VNK_PlayerCarFuelTank& Tank() { return Get<VNK_PlayerCarFuelTank>("Car/Tank"); }
    VNK_AccelerationController& Acceleration() { return Get<VNK_AccelerationController>("Car"); }
    VehicleController& CarModel() { return Get<VehicleController>("Car"); }
    IntCounter& Gems() { return Get<IntCounter>("Game/Gems"); }
    float CarZ() { return Find("Car").GetTransform().Position().z; }

    /// Every run state announced since the last call.
    std::vector<VNK_GameRunState> TakeRunStates() { return std::exchange(runStates, {}); }

    std::filesystem::path root;
    std::string carAt = "[0, 0, 0]"; ///< Where the player's car stands.
    float speedAtFinish = -1;        ///< The car's when the nitro phase ended, before anything else heard of it.

private:
    void NoteRunState(VNK_GameRunState state);

    std::vector<VNK_GameRunState> runStates;
};

} // namespace octolane::testing
