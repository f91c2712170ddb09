/*
 * Checks which level a flow picks for an index, how that index is stored, and how project settings
 * shape preference keys. MakeFlow builds a flow in code from lists of level names, and a test then
 * asks it for levels directly or lets it load one. The tests that load call LoadGame first, for
 * the state machines and loading screen. The store must be filled before the flow is made when a
 * test wants the flow to start from a stored index.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/screen_text.h"
#include "flow/project/game_project.h"
#include "flow_fixture.h"

namespace octolane::testing {
namespace {

using Names = std::vector<std::string>;

// Adds flows made in code to the fixture. After LoadGame the scene has a flow of its own as well,
// so tests use the reference MakeFlow returns and not Flow().
class LevelFlows : public FlowTest {
protected:
    /// A flow made by code, over the levels named, after its first frame.
    TestLevelFlow& MakeFlow(const Names& nonCycling, const Names& cycling, LevelCyclingOption option) {
        // The fixture defines levels 1 to 3. These two have a definition but no scene, so they can
        // be picked by index but not loaded.
        Write("levels/Level 4.yaml", "class: LevelDefinition\n");
        Write("levels/Level 5.yaml", "class: LevelDefinition\n");
        engine::SceneObject& object = engine::SceneObject::Create("Flow");
        // Where "Game" is loaded the flow lives there, as it does in a game, and not in the level it unloads.
        if (engine::Scene* game = engine::World::FindScene("Game")) engine::World::MoveToScene(object, *game);
        auto& flow = object.AddComponent<TestLevelFlow>();
        flow.levelsCyclingOption = option;
        for (const std::string& name : nonCycling)
            flow.nonCyclingLevels.push_back(engine::Assets::Load<LevelDefinition>("levels/" + name));
        for (const std::string& name : cycling)
            flow.cyclingLevels.push_back(engine::Assets::Load<LevelDefinition>("levels/" + name));
        // The option and lists are filled in before this first frame, so the flow starts with them
        // complete.
        Step();
        return flow;
    }

    // An index without a level gives a null reference, shown as "none".
    static std::string NameAt(TestLevelFlow& flow, int index) {
        engine::Ref<LevelDefinition> level = flow.LevelAt(index);
        return level ? level->Name() : "none";
    }
};

// With 2 levels played once and 3 that cycle, an index from 2 on picks cycling level (index - 2) %
// 3: index 5 gives 0, "Level 3", and index 7 gives 2, "Level 5". With nothing played once, index 3
// over two levels gives 3 % 2 = 1, "Level 4".
TEST_F(LevelFlows, TheIndexRunsThroughTheLevelsPlayedOnceAndThenCyclesTheOthers) {
    TestLevelFlow& ordered =
        MakeFlow({"Level 1", "Level 2"}, {"Level 3", "Level 4", "Level 5"}, LevelCyclingOption::Ordered);
    Names found;
    for (int index = 0; index <= 8; ++index)
        found.push_back(NameAt(ordered, index));
    EXPECT_EQ(found, (Names{"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 3", "Level 4", "Level 5",
                            "Level 3"}));

    TestLevelFlow& onlyCycling = MakeFlow({}, {"Level 3", "Level 4"}, LevelCyclingOption::Ordered);
    EXPECT_EQ(NameAt(onlyCycling, 0), "Level 3");
    EXPECT_EQ(NameAt(onlyCycling, 3), "Level 4");

    // An empty cycling list has no length to take a remainder by, so the index past the end must
    // give no level, in either cycling mode.
    TestLevelFlow& nothingToCycle = MakeFlow({"Level 1"}, {}, LevelCyclingOption::Ordered);
    EXPECT_EQ(NameAt(nothingToCycle, 1), "none");
    nothingToCycle.levelsCyclingOption = LevelCyclingOption::Random;
    EXPECT_EQ(NameAt(nothingToCycle, 1), "none");
}

// The lists hold 1 + 3 levels, so indices 0 to 3 are fixed and index 4 is the first one drawn.
// Index 2 is the second cycling level.
TEST_F(LevelFlows, PastTheListsRandomCyclingDrawsAnyCyclingLevelAnew) {
    TestLevelFlow& random = MakeFlow({"Level 1"}, {"Level 3", "Level 4", "Level 5"}, LevelCyclingOption::Random);
    EXPECT_EQ(NameAt(random, 0), "Level 1");
    EXPECT_EQ(NameAt(random, 2), "Level 4") << "inside the lists nothing is drawn";
    std::set<std::string> drawn;
    // Enough draws that chance hardly matters: with even odds, a given level is missed 60 times in
    // a row with probability (2/3)^60, about 3 in 100 billion.
    for (int draw = 0; draw < 60; ++draw)
        drawn.insert(NameAt(random, 4));
    EXPECT_EQ(drawn, (std::set<std::string>{"Level 3", "Level 4", "Level 5"}));
}

TEST_F(LevelFlows, TheStoredIndexPicksTheLevelAndABadOneStartsTheFirst) {
    struct Case {
        const char* what;
        void (*store)();
        const char* level;
    };
    // The wrongly typed rows would pick another level if they were converted: text "3" would give
    // "Level 2" and float 2 would give "Level 3". Starting "Level 1" shows that both are read as
    // index 0.
    const Case cases[] = {
        {"fresh install", [] {}, "Level 1"},
        {"stored index", [] { engine::PreferenceStore::SetInt("test.LevelFlow.LevelIndex", 2); }, "Level 3"},
        {"negative", [] { engine::PreferenceStore::SetInt("test.LevelFlow.LevelIndex", -4); }, "Level 1"},
        {"text", [] { engine::PreferenceStore::SetString("test.LevelFlow.LevelIndex", "3"); }, "Level 1"},
        {"float", [] { engine::PreferenceStore::SetFloat("test.LevelFlow.LevelIndex", 2.0f); }, "Level 1"},
    };
    LoadGame();
    for (const Case& c : cases) {
        engine::PreferenceStore::DeleteAll();
        c.store();
        TestLevelFlow& flow = MakeFlow({"Level 1"}, {"Level 2", "Level 3"}, LevelCyclingOption::Ordered);
        flow.LoadAndStart();
        ASSERT_TRUE(StepUntil([&] { return !flow.IsLoading(); })) << c.what;
        EXPECT_EQ(flow.GetLevelDefinition()->Name(), c.level) << c.what;
        EXPECT_NE(engine::World::FindScene(c.level), nullptr) << c.what;
        // Removes this row's flow before the next row makes one that reads a different stored
        // index.
        engine::DestroyImmediate(flow.Object());
    }
}

TEST_F(LevelFlows, TheIndexIsWrittenUnderTheGamesPrefixOnlyWhenItChanges) {
    TestLevelFlow& flow = MakeFlow({"Level 1"}, {}, LevelCyclingOption::Ordered);
    EXPECT_EQ(flow.LevelIndex(), 0);
    flow.SetLevelIndex(0);
    EXPECT_FALSE(engine::PreferenceStore::HasKey("test.LevelFlow.LevelIndex")) << "an equal value writes nothing";
    // The index counts on past the one level in the list; it is not wrapped or limited when
    // stored.
    flow.NextLevel();
    flow.NextLevel();
    EXPECT_EQ(engine::PreferenceStore::GetInt("test.LevelFlow.LevelIndex"), 2);
}

// Index 1 is past a single level with nothing to cycle. At first no level has been found yet, so
// nothing loads and the flow is not left in its loading state. After "Level 1" has loaded from
// index 0, the same index 1 falls back to it.
TEST_F(LevelFlows, AnIndexPastTheListsReloadsTheLastLevelFoundOrLoadsNothing) {
    LoadGame();
    TestLevelFlow& flow = MakeFlow({"Level 1"}, {}, LevelCyclingOption::Ordered);
    flow.SetLevelIndex(1);
    // Expected errors are declared before the call that logs them.
    ExpectError("Unable to get level at index 1");
    ExpectError("There is no LevelDefinition to start level from. Have you a correct setup in TestLevelFlow ?");
    flow.LoadAndStart();
    EXPECT_FALSE(flow.IsLoading());
    EXPECT_TRUE(log.Contains("There are no cycling levels defined."));
    EXPECT_TRUE(log.Contains("Exiting play mode."));

    flow.SetLevelIndex(0);
    flow.LoadAndStart();
    ASSERT_TRUE(StepUntil([&] { return !flow.IsLoading(); }));
    flow.NextLevel();
    flow.LoadAndStart();
    ASSERT_TRUE(StepUntil([&] { return !flow.IsLoading(); }));
    EXPECT_EQ(flow.GetLevelDefinition()->Name(), "Level 1");
    EXPECT_NE(engine::World::FindScene("Level 1"), nullptr);
}

// The joining point is added just when the name does not bring its own, so "Gems" and ".Gems"
// would share one key. An empty name still gets the point.
TEST_F(LevelFlows, PreferenceKeysCarryTheProjectPrefixAndOnePoint) {
    EXPECT_EQ(GameProject::GetPreferencePath("LevelFlow.LevelIndex"), "test.LevelFlow.LevelIndex");
    EXPECT_EQ(GameProject::GetPreferencePath(".Gems"), "test.Gems");
    EXPECT_EQ(GameProject::GetPreferencePath(""), "test.");

    engine::SceneObject& title = engine::SceneObject::Create("Title");
    auto& text = title.AddComponent<engine::ScreenText>();
    title.AddComponent<GameProjectTitleText>();
    // A title component without a text beside it has to get through its first frame too.
    engine::SceneObject::Create("No Text").AddComponent<GameProjectTitleText>();
    Step();
    EXPECT_EQ(text.Text(), "Test");
}

TEST_F(LevelFlows, WithoutAProjectKeysHaveAnEmptyPrefixAndTheLossIsSaidOnce) {
    // Removed before the first key is asked for, so the project is found missing on that first
    // lookup. The second lookup must not log again, which the count of one error checks.
    std::filesystem::remove(root / "games" / "test" / "Game Project.yaml");
    ExpectError("No \"Game Project\" asset");
    EXPECT_EQ(GameProject::GetPreferencePath("LevelFlow.LevelIndex"), ".LevelFlow.LevelIndex");
    EXPECT_EQ(GameProject::GetPreferencePath("Gems"), ".Gems");
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
}

} // namespace
} // namespace octolane::testing
