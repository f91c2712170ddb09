/*
 * Plays a small game from its start-up scene through consent, a win, a loss and a reopening, once
 * for each of three screen sizes. The fixture writes the project, scenes and levels as YAML into
 * the test's data folder and makes that folder the content root; a component in each level's scene
 * turns taps into a win or a loss. The test is one long sequence, so each step relies on the
 * state, coins and level left by the step before it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/scene.h"
#include "flow/counters/int_counter.h"
#include "flow/flow_fixture.h"
#include "flow/startup/consent.h"
#include "flow/state/game_state_machine.h"
#include "flow/state/level_state_machine.h"
#include "flow/state/run_end.h"
#include "input/touch/touchable.h"
#include "support/game_driver.h"

namespace octolane::testing {
namespace {

using engine::Vector2;
using Notes = std::vector<std::string>;

/// A level of two buttons: the left earns 7 and wins, the right loses.
class RoadButtons : public engine::Component {
public:
    void OnStart() override {
        earn->OnTouchDown.Add(this, &RoadButtons::Earn);
        fail->OnTouchDown.Add(this, &RoadButtons::Fail);
    }
    void Earn() {
        // A tap outside Playing adds nothing, so tapping again after the win cannot raise the 7
        // that the test later expects to see doubled.
        if (GameStateMachine::Instance()->State() != GameState::Playing) return;
        engine::World::FindObjectOfType<GameRunIntCounter>()->IncreaseValue(7);
        TryWin();
    }
    void Fail() { TryLose(); }

    engine::Ref<Touchable> earn;
    engine::Ref<Touchable> fail;
};
REFLECT(RoadButtons, engine::Component) { FIELDS(earn, fail); }

// The two touch areas split the screen at half its width, so points at 0.25 and 0.75 of the width
// fall in the middle of each whatever the screen size. The names after earn and fail must match
// the names of the child objects.
constexpr const char* Level = R"(
- name: Buttons
  components:
    - RectTransform: {}
    - Canvas: {renderMode: ScreenSpaceOverlay}
    - GraphicRaycaster: {}
    - RoadButtons: {earn: Earn, fail: Fail}
  children:
    - name: Earn
      components:
        - RectTransform: {anchorMin: [0, 0], anchorMax: [0.5, 1]}
        - Image: {color: "#3fbf6f"}
        - Touchable: {}
    - name: Fail
      components:
        - RectTransform: {anchorMin: [0.5, 0], anchorMax: [1, 1]}
        - Image: {color: "#ff6f5e"}
        - Touchable: {}
)";

struct ScreenSize {
    int width, height;
};

/// A game of two tiny levels over the shared shell, played from the start-up scene by pointer alone.
class WholeRoad : public GameDriver, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        GameDriver::SetUp();
        std::filesystem::path root = dataFolder / "content";
        std::filesystem::create_directories(root);
        // The shared content has to be copied in as well, because the root set at the end of this
        // method holds both common and games/road.
        std::filesystem::copy(std::filesystem::path(OCTOLANE_SOURCE_DIR) / "content/common", root / "common",
                              std::filesystem::copy_options::recursive);
        Write("Game Project.yaml", "class: GameProject\ngameTitle: Road\npreferencePath: road\n");
        Write("scenes/Game.yaml",
              ShellGameScene("PlainLevelFlow: {nonCyclingLevels: [levels/Level 1, levels/Level 2]}").c_str());
        Write("scenes/Level Base.yaml", "- {name: Main Camera, tag: MainCamera, components: [Camera: {}]}\n");
        for (const char* level : {"Level 1", "Level 2"}) {
            // Each level needs two files of the same name, its definition under levels and its
            // scene under scenes. The names must also match the nonCyclingLevels list above.
            Write(std::string("levels/") + level + ".yaml", "class: LevelDefinition\n");
            Write(std::string("scenes/") + level + ".yaml", Level);
        }
        engine::Content::SetRoot(root);
    }

    // Takes a path relative to the game's own folder and creates the folders on the way, so
    // callers may name a file in a folder that does not exist yet.
    void Write(const std::string& name, const char* text) {
        std::filesystem::path file = dataFolder / "content" / "games" / "road" / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Needs the Game scene loaded with its HUD, since the lookups are chained without a null
    // check; call it only once the game has reached Waiting.
    int Coins() const {
        return engine::World::FindScene("Game")->Find("HUD/Coins")->GetComponent<IntCounter>()->Value();
    }

    // Answers false while the Startup scene, or the panel in it, is absent, so it can be polled
    // before the scene has loaded and after it has gone.
    bool ConsentAsked() const {
        engine::Scene* startup = engine::World::FindScene("Startup");
        engine::SceneObject* panel = startup ? startup->Find("Screen/Consent/Panel") : nullptr;
        return panel && panel->ActiveInHierarchy();
    }

    static constexpr Vector2 Left = {0.25f, 0.5f};
    static constexpr Vector2 Right = {0.75f, 0.5f};
};

// The exact order of changes between two levels: the old level is unloaded before the next one
// loads, and the game initializes only after the level is Ready.
const Notes NextLevelRoad = {"L:Uninitializing", "G:Uninitializing", "G:None",         "L:Unloading", "L:Unloaded",
                             "L:Loading",        "L:Loaded",         "L:Initializing", "L:Building",  "L:Ready",
                             "G:Initializing",   "G:StartWaiting",   "G:Waiting"};

TEST_P(WholeRoad, FromConsentThroughAWinAndALossToANewRun) {
    FlowNotes::Listen();
    Start("road", GetParam().width, GetParam().height);
    // An ASSERT, because every later tap needs the panel to be there.
    ASSERT_TRUE(PlayUntil([&] { return ConsentAsked(); }, 5));
    Play(1);
    Shoot("consent");
    TapOn("Screen/Consent/Panel/Card/OK");
    Play(1);
    EXPECT_TRUE(ConsentAsked()) << "OK alone does nothing";
    EXPECT_FALSE(Consent::IsGiven());
    TapOn("Screen/Consent/Panel/Card/Accept");
    Shoot("consent accepted");
    TapOn("Screen/Consent/Panel/Card/OK");
    ASSERT_TRUE(PlayUntilState(GameState::Waiting, 30));
    EXPECT_EQ(engine::PreferenceStore::GetInt(Consent::PreferenceKey, 0), 1);
    EXPECT_EQ(LevelName(), "Level 1");
    Shoot("start");

    StartLevel();
    TapAt(Left);
    EXPECT_EQ(State(), GameState::Won) << "the left button earns 7 and wins";
    Play(1.5);
    Shoot("complete");
    // Throws away the notes gathered since the start, so the comparison below sees only the move
    // to the next level.
    FlowNotes::Take();
    ClaimAndContinue(true);
    EXPECT_EQ(Coins(), 14) << "7 earned, claimed doubled";
    EXPECT_EQ(FlowNotes::Take(), NextLevelRoad);
    EXPECT_EQ(LevelName(), "Level 2");

    StartLevel();
    TapAt(Right);
    EXPECT_EQ(State(), GameState::Lost);
    Play(1);
    Shoot("lost");
    Retry();
    EXPECT_EQ(LevelName(), "Level 2") << "a loss plays the level again";
    EXPECT_EQ(Coins(), 14);

    // Consent, level and coins must all outlive the reopening. Reaching Waiting without a tap
    // shows that the consent panel no longer holds up the start.
    Reopen();
    ASSERT_TRUE(PlayUntilState(GameState::Waiting, 30)) << "a new run starts with no tap";
    EXPECT_FALSE(ConsentAsked());
    EXPECT_EQ(LevelName(), "Level 2");
    EXPECT_EQ(Coins(), 14);
}

INSTANTIATE_TEST_SUITE_P(Screens, WholeRoad,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{360, 840}, ScreenSize{1280, 720}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, hence a plain x as in 540x960.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
} // namespace octolane::testing
