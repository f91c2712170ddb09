#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/reflection.h"
#include "engine/core/run.h"
#include "flow/levels/classic_level_flow.h"
#include "flow/state/game_state_machine.h"
#include "flow/state/level_state_machine.h"
#include "support/engine_test.h"

namespace octolane::testing {

class TestLevelFlow : public ClassicLevelFlow<TestLevelFlow> {};

/// Notes every notification of the two machines, and the waking of marked level objects, in one list.
/// A "Game" scene made of the shared shell, as every game writes it, with the level flow component given (a YAML
/// map entry such as `PlainLevelFlow: {}`).
std::string ShellGameScene(std::string_view flowComponent);

struct FlowNotes {
    static std::vector<std::string>& List();
    static void Listen();
    /// The notes since the last call.
    static std::vector<std::string> Take();
};

/// A game in a content folder of its own: "Game" with both machines, the flow and the loading screen; "Level Base"
/// with the main camera; and three levels. The flow plays "Level 1" once, then cycles "Level 2" and "Level 3".
class FlowTest : public engine::testing::EngineTest {
protected:
    void SetUp() override;

    void Write(std::string_view name, std::string_view text);
    /// Loads "Game" and lets its objects start, as start-up does.
    void LoadGame();
    /// Steps until no level is loading; false when that takes more than ten seconds.
    bool SettleFlow();

    TestLevelFlow& Flow();
    GameStateMachine& Game() { return *GameStateMachine::Instance(); }
    LevelStateMachine& Level() { return *LevelStateMachine::Instance(); }
    std::vector<std::string> LoadedSceneNames() const;

    std::filesystem::path root;
    std::string flowFields = "{levelsCyclingOption: Ordered, nonCyclingLevels: [levels/Level 1], "
                             "cyclingLevels: [levels/Level 2, levels/Level 3]}";
};

} // namespace octolane::testing
