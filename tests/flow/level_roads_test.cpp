/*
 * Checks the order in which the level and game machines announce their states while levels load,
 * restart and unload, and what the loading screen does meanwhile. The expected sequences are built
 * from two constant parts, one for loading and one for unloading, and compared with the list
 * FlowNotes gathers. Notes pile up until taken, so tests take and drop them before a step they
 * want to look at alone. Some tests add listeners of their own that write to the same list and
 * filter it afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/preference_store.h"
#include "engine/render/scene/camera.h"
#include "flow/loading/loading_overlay.h"
#include "flow/loading/ui_camera.h"
#include "flow_fixture.h"

namespace octolane::testing {
namespace {

using Notes = std::vector<std::string>;

// The level scenes wake between Loaded and Initializing, the base before the level, and the game
// machine starts once the level is Ready. LoadingRoadOf relies on "woke Level 1" being at position
// 3.
const Notes LoadingRoad = {"L:Loading",  "L:Loaded", "woke Level Base", "woke Level 1",   "L:Initializing",
                           "L:Building", "L:Ready",  "G:Initializing",  "G:StartWaiting", "G:Waiting"};

// The game machine is back at None before the level machine starts to unload.
Notes UnloadingRoad() { return {"L:Uninitializing", "G:Uninitializing", "G:None", "L:Unloading", "L:Unloaded"}; }

Notes LoadingRoadOf(const std::string& level) {
    Notes road = LoadingRoad;
    road[3] = "woke " + level;
    return road;
}

// Takes the first list by value, so the caller's list is not changed.
Notes Joined(Notes first, const Notes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class LevelRoads : public FlowTest {};

TEST_F(LevelRoads, EachRoadRaisesTheNotificationsOfBothMachinesInOrder) {
    LoadGame();
    // Drops whatever loading the game itself has noted.
    FlowNotes::Take();

    Flow().LoadAndStart();
    ASSERT_TRUE(SettleFlow());
    EXPECT_EQ(FlowNotes::Take(), LoadingRoad) << "first level";
    EXPECT_EQ(LoadedSceneNames(), (Notes{"Game", "Level Base", "Level 1"}));

    Game().SetStartPlaying();
    EXPECT_EQ(FlowNotes::Take(), (Notes{"G:StartPlaying", "G:Playing"})) << "first touch";

    Game().Won();
    EXPECT_EQ(FlowNotes::Take(), (Notes{"G:FinishPlaying", "G:Winning", "G:Won"})) << "win";

    Flow().NextLevel();
    // The default of -1 tells a missing key from a stored index.
    EXPECT_EQ(engine::PreferenceStore::GetInt("test.LevelFlow.LevelIndex", -1), 1) << "stored before the load";
    Flow().LoadAndStart();
    ASSERT_TRUE(SettleFlow());
    // "Level Base" wakes again on this road, so it is reloaded together with the level.
    EXPECT_EQ(FlowNotes::Take(), Joined(UnloadingRoad(), LoadingRoadOf("Level 2"))) << "next level";
    EXPECT_EQ(LoadedSceneNames(), (Notes{"Game", "Level Base", "Level 2"}));

    Game().SetStartPlaying();
    FlowNotes::Take();
    Game().Lose();
    EXPECT_EQ(FlowNotes::Take(), (Notes{"G:FinishPlaying", "G:Losing", "G:Lost"})) << "loss";

    // Goes through the same unloading and loading as a next level, but with the index left at 1.
    Flow().Restart();
    ASSERT_TRUE(SettleFlow());
    EXPECT_EQ(FlowNotes::Take(), Joined(UnloadingRoad(), LoadingRoadOf("Level 2"))) << "restart";
    EXPECT_EQ(Flow().LevelIndex(), 1);
}

TEST_F(LevelRoads, LevelsAlreadyLoadedAreNotReloadedWhenTheFlowIsSetSo) {
    // Has to be set before LoadGame, which copies it into the scene.
    flowFields = "{dontReloadAlreadyLoadedScenes: true, nonCyclingLevels: [levels/Level 1]}";
    LoadGame();
    Flow().LoadAndStart();
    ASSERT_TRUE(SettleFlow());
    FlowNotes::Take();

    Flow().Restart();
    // No frame has run since Restart, so the whole road is done within the call. The level machine
    // stays silent and just the game machine starts over.
    EXPECT_FALSE(Flow().IsLoading());
    EXPECT_EQ(FlowNotes::Take(), (Notes{"G:Initializing", "G:StartWaiting", "G:Waiting"}));
}

TEST_F(LevelRoads, AtLoadedTheLevelIsNotLoadedYetFromInitializingOnItIsAndAtUnloadedNoLonger) {
    LoadGame();
    struct Probe {
        static void Heard(LevelState state) {
            if (state == LevelState::Loaded || state == LevelState::Initializing || state == LevelState::Unloaded)
                FlowNotes::List().push_back(LevelStateMachine::Instance()->IsLevelLoaded() ? "loaded" : "not loaded");
        }
    };
    // Its notes land among those of the fixture's listeners and are picked out again below.
    LevelStateMachine::OnStateChanged().Add(&Probe::Heard);
    Flow().LoadAndStart();
    ASSERT_TRUE(SettleFlow());
    Flow().NextLevel();
    Flow().LoadAndStart();
    ASSERT_TRUE(SettleFlow());
    Notes heard;
    for (const std::string& note : FlowNotes::Take())
        if (note == "loaded" || note == "not loaded") heard.push_back(note);
    // The first load gives two answers, at Loaded and Initializing. The second gives three: at
    // Unloaded, then again at Loaded and Initializing.
    EXPECT_EQ(heard, (Notes{"not loaded", "loaded", "not loaded", "not loaded", "loaded"}));
}

TEST_F(LevelRoads, TheLoadingScreenCoversTheLoadAndLeavesNothingBehind) {
    LoadGame();
    LoadingOverlay& overlay = *LoadingOverlay::Instance();
    engine::Camera& uiCamera = *UICamera::Instance()->GetCamera();
    struct Count {
        static void Shown() { FlowNotes::List().push_back("shown"); }
        static void Hidden() { FlowNotes::List().push_back("hidden"); }
    };
    LoadingOverlay::OnShown().Add(&Count::Shown);
    LoadingOverlay::OnHidden().Add(&Count::Hidden);
    EXPECT_FALSE(overlay.screen->Object().ActiveSelf());

    Flow().LoadAndStart();
    Step();
    EXPECT_TRUE(overlay.screen->Object().ActiveSelf());
    EXPECT_EQ(overlay.background->GetColor(), engine::Color::Black()) << "no main camera before the first level";
    ASSERT_TRUE(StepUntil([&] { return Level().State() == LevelState::Loading; }));
    // The UI camera clears depth while a level loads and clears nothing once the level is there.
    EXPECT_EQ(uiCamera.ClearFlags(), engine::CameraClearFlags::Depth);
    ASSERT_TRUE(SettleFlow());
    EXPECT_EQ(uiCamera.ClearFlags(), engine::CameraClearFlags::Nothing);
    EXPECT_FALSE(overlay.screen->Object().ActiveSelf());
    EXPECT_NEAR(overlay.progressBar->Value(), 0.66f, 1e-4f) << "the flow never drives the bar to 1";

    Flow().NextLevel();
    Flow().LoadAndStart();
    Step();
    // White leaves the captured picture in its own colours, where black had covered the screen
    // without one.
    EXPECT_EQ(overlay.background->GetColor(), engine::Color::White()) << "the level's camera is captured";
    // This reference does not keep the texture alive; it turns false when the texture is
    // destroyed, which is checked after the load.
    engine::Ref<engine::Texture> capture = overlay.background->GetSprite()->GetTexture();
    ASSERT_TRUE(SettleFlow());
    Step();
    EXPECT_FALSE(capture) << "the capture goes with the loading screen";
    EXPECT_EQ(overlay.background->GetSprite(), nullptr);
    Notes events;
    for (const std::string& note : FlowNotes::Take())
        if (note == "shown" || note == "hidden") events.push_back(note);
    EXPECT_EQ(events, (Notes{"shown", "hidden", "shown", "hidden"}));
}

// The index may be set during a load, but the load goes on with the level it began with. The notes
// amount to a single loading road, so neither the second start nor the restart added one.
TEST_F(LevelRoads, ASecondStartOrNextLevelWhileALevelIsStartingIsIgnored) {
    LoadGame();
    Flow().LoadAndStart();
    Flow().NextLevel();
    EXPECT_EQ(Flow().LevelIndex(), 0) << "no level is skipped";
    Flow().SetLevelIndex(1);
    Flow().LoadAndStart();
    Flow().Restart();
    ASSERT_TRUE(SettleFlow());
    EXPECT_EQ(FlowNotes::Take().size(), LoadingRoad.size() + 0u);
    EXPECT_EQ(LoadedSceneNames(), (Notes{"Game", "Level Base", "Level 1"}));
    EXPECT_TRUE(log.Contains("A level is already being started"));
    EXPECT_EQ(Flow().GetLevelDefinition()->Name(), "Level 1") << "the running load keeps its level";
}

} // namespace
} // namespace octolane::testing
