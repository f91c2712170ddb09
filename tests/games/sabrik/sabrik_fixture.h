#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "flow/state/game_state_machine.h"
#include "games/sabrik/run/game.h"
#include "games/sabrik/run/level_flow.h"
#include "games/sabrik/train/queueable_car.h"
#include "support/engine_test.h"

namespace octolane::testing {

/// The mine-train game from its own content: "Game" loaded as start-up leaves it, and a level played from its
/// first touch.
class SabrikTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Content::SetRoot(std::filesystem::path(OCTOLANE_SOURCE_DIR) / "content");
        engine::Content::SetGame("sabrik");
        ASSERT_NE(engine::SceneLoading::LoadNow("Game"), nullptr);
        Step();
    }

    /// Loads the level of that index and waits for its first touch.
    void StartLevel(int index) {
        Flow().SetLevelIndex(index);
        Flow().LoadAndStart();
        ASSERT_TRUE(StepUntil([&] { return !Flow().IsLoading(); }, 900));
        ASSERT_EQ(Game().State(), GameState::Waiting);
    }

    /// Starts play as the first touch would, without touching.
    void Play() {
        Game().SetStartPlaying();
        ASSERT_EQ(Game().State(), GameState::Playing);
    }

    SBK_LevelFlow& Flow() { return *SBK_LevelFlow::Instance(); }
    GameStateMachine& Game() { return *GameStateMachine::Instance(); }
    SBK_HeadCar& HeadCar() { return *SBK_PlayerHeadCar::Instance()->headCar; }
    engine::Scene& LevelScene() { return *engine::World::FindScene(Flow().GetLevelDefinition()->Name()); }

    template <class T>
    std::vector<T*> InLevel() {
        std::vector<T*> found;
        for (const auto& root : LevelScene().RootObjects())
            root->GetComponentsInChildren(found, true);
        return found;
    }
};

} // namespace octolane::testing
