/*
 * Builds a small game on disk for the flow tests and records what happens in it. SetUp writes the
 * project, levels, animator and level scenes under the test's own content root, then registers the
 * listeners; LoadGame later writes and loads the "Game" scene with the flow fields the test has
 * chosen. State changes of both machines and the waking of marked objects go into one shared list,
 * which FlowNotes hands out and empties.
 */
#include "flow_fixture.h"

#include <fmt/format.h>

#include "app/scenes/scene_loading_utility.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace octolane::testing {
namespace {

// A single list for all sources, so that the order between machine states and waking objects can
// be compared too.
engine::RunLocal<std::vector<std::string>> notes;

// The result of the lookup is dereferenced, so the value must be an enumerator known to
// reflection.
template <class E>
std::string NameOf(E value) {
    return std::string(engine::TypeOf<E>().FindEnumValue(static_cast<int64_t>(value))->name);
}

// The prefix tells the machines apart, since both have states such as Initializing:
// "G:Initializing" here, "L:Initializing" below.
void NoteGame(GameState state) { notes->push_back("G:" + NameOf(state)); }
void NoteLevel(LevelState state) { notes->push_back("L:" + NameOf(state)); }

/// Notes its label when it wakes: a level object coming up.
struct FlowWakeNote : engine::Component {
    std::string label;
    void OnWake() override { notes->push_back("woke " + label); }
};

// Plain text and not a format string, so its braces stay single. LoadGame replaces the {fields}
// marker with the flow's settings.
constexpr const char* GameScene = R"(
- name: Flow
  components:
    - GameStateMachine: {}
    - LevelStateMachine: {}
    - TestLevelFlow: {fields}
- name: UI Camera
  components:
    - Camera: {depth: 10}
    - UICamera: {}
- name: Loading
  components:
    - RectTransform: {sizeDelta: [540, 960]}
    - LoadingOverlay: {background: Screen, screen: Screen, screenAnimator: Screen, progressBar: Screen/Bar}
  children:
    - name: Screen
      components:
        - RectTransform: {sizeDelta: [540, 960]}
        - Image: {}
        - Animator: {controller: animators/loading}
      children:
        - name: Bar
          components:
            - RectTransform: {sizeDelta: [200, 20]}
            - ProgressBar: {bar: Fill}
          children:
            - name: Fill
              components:
                - RectTransform: {sizeDelta: [200, 20]}
)";

// Both animated states leave by exit time, so that neither wait of the loading screen can hang.
constexpr const char* LoadingAnimator = R"(class: AnimatorController
parameters:
  - {name: Hide, type: Trigger}
layers:
  - name: Base Layer
    states:
      - name: Show
        speed: 4
        transitions: [{destination: Shown, hasExitTime: true, exitTime: 1, duration: 0}]
      - name: Shown
        transitions: [{destination: Hide, duration: 0, conditions: [{mode: If, parameter: Hide}]}]
      - name: Hide
        speed: 4
        transitions: [{destination: Hidden, hasExitTime: true, exitTime: 1, duration: 0}]
      - name: Hidden
)";

} // namespace

// Here the text is a format string: doubled braces come out single, and the lone pair takes the
// flow component. Braces inside the argument are copied as they are, so "PlainLevelFlow: {}" can
// be passed unescaped.
std::string ShellGameScene(std::string_view flowComponent) {
    return fmt::format(R"(
- name: Flow
  components:
    - GameStateMachine: {{}}
    - LevelStateMachine: {{}}
    - {}
- use: shell/ui-camera
- use: shell/event-system
- use: shell/loading-screen
- use: shell/hud
- use: shell/start-overlay
- use: shell/level-complete-overlay
  children:
    - path: Panel/Reward
      components:
        - ClaimRewardSequence: {{gameRunCounter: /HUD/Run, totalCounter: /HUD/Coins, totalCounterWidget: /HUD/Currency/Number}}
- use: shell/level-lost-overlay
)",
                       flowComponent);
}

std::vector<std::string>& FlowNotes::List() { return *notes; }

void FlowNotes::Listen() {
    GameStateMachine::OnStateChanged().Add(&NoteGame);
    LevelStateMachine::OnStateChanged().Add(&NoteLevel);
}

std::vector<std::string> FlowNotes::Take() { return std::exchange(*notes, {}); }

// The base set-up comes first because it provides dataFolder. The game name "test" must match the
// folder that Write puts files in, or the content would not be found.
void FlowTest::SetUp() {
    EngineTest::SetUp();
    root = dataFolder / "content";
    engine::Content::SetRoot(root);
    engine::Content::SetGame("test");
    Write("Game Project.yaml", "class: GameProject\ngameTitle: Test\npreferencePath: test\n");
    for (const char* level : {"Level 1", "Level 2", "Level 3"})
        Write(fmt::format("levels/{}.yaml", level), "class: LevelDefinition\n");
    Write("animators/loading.yaml", LoadingAnimator);
    Write("scenes/Level Base.yaml", R"(
- name: Main Camera
  tag: MainCamera
  components: [Camera: {}, FlowWakeNote: {label: Level Base}]
)");
    // For "Level 1" this writes "- {name: Root, components: [FlowWakeNote: {label: Level 1}]}",
    // which later notes "woke Level 1".
    for (const char* level : {"Level 1", "Level 2", "Level 3"})
        Write(fmt::format("scenes/{}.yaml", level),
              fmt::format("- {{name: Root, components: [FlowWakeNote: {{label: {}}}]}}\n", level));
    FlowNotes::Listen();
}

// Creates missing folders and replaces an existing file. The stream is a temporary, so the file is
// closed, and complete on disk, when the statement ends.
void FlowTest::Write(std::string_view name, std::string_view text) {
    std::filesystem::path file = root / "games" / "test" / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void FlowTest::LoadGame() {
    std::string scene = GameScene;
    // 8 is the length of "{fields}". The settings are read at this moment, so a test that wants
    // others must assign flowFields before calling LoadGame.
    scene.replace(scene.find("{fields}"), 8, flowFields);
    Write("scenes/Game.yaml", scene);
    ASSERT_NE(engine::SceneLoading::LoadNow("Game"), nullptr);
    Step();
}

bool FlowTest::SettleFlow() {
    return StepUntil([this] { return !Flow().IsLoading(); }, 600);
}

// Dereferences the search result, so a scene or object with a flow has to exist already.
TestLevelFlow& FlowTest::Flow() { return *engine::World::FindObjectOfType<TestLevelFlow>(); }

std::vector<std::string> FlowTest::LoadedSceneNames() const {
    std::vector<std::string> names;
    // Scenes that are listed but not yet loaded are left out; the others keep the world's order.
    for (engine::Scene* scene : engine::World::LoadedScenes())
        if (scene->IsLoaded()) names.push_back(scene->Name());
    return names;
}

// Registers both components under the names the scene texts use, with the fields that can be set
// there.
REFLECT(TestLevelFlow, engine::Component) { DescribeClassicLevelFlow(type); }
REFLECT(FlowWakeNote, engine::Component) { FIELDS(label); }

} // namespace octolane::testing
