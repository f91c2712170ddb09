/*
 * Drives a whole game without a player, so that benchmarks can time real frames of a chosen level.
 * The constructor opens the game on a temporary data folder, taps through consent and then
 * restarts at the wanted level; from there callers alternate Steer and Frame, and call KeepPlaying
 * when a run has ended. Waits are counted in frames of fixed length, not in real seconds. Open and
 * Close bracket one launch of the game, and the data folder carries the preferences from one
 * launch to the next.
 */
#include "game_session.h"

#include <cstdlib>

#include "engine/content/content.h"
#include "engine/core/frame_loop.h"
#include "engine/core/run.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/host.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/rect_transform.h"
#include "flow/levels/level_flow.h"
#include "flow/project/game_project.h"
#include "flow/state/game_state_machine.h"
#include "support/plain_driving.h"

namespace octolane::bench {
namespace {

constexpr double ConsentSeconds = 10;   ///< Game seconds for the start-up to ask.
constexpr double LevelLoadSeconds = 30; ///< Game seconds for a level to load and wait for its touch.
constexpr double EndSeconds = 1;        ///< Game seconds from the end of a run to coming back.
constexpr uint32_t Seed = 1;

// Turns fractions of the screen into pixels: the middle, {0.5, 0.5}, becomes {270, 480} on a 540 x
// 960 screen.
engine::Vector2 PixelsOf(engine::Vector2 viewport) {
    return {viewport.x * static_cast<float>(engine::Screen::Width()),
            viewport.y * static_cast<float>(engine::Screen::Height())};
}

engine::SceneObject* FindObject(const std::string& path) {
    for (engine::Scene* scene : engine::World::LoadedScenes())
        if (engine::SceneObject* found = scene->Find(path)) return found;
    return nullptr;
}

} // namespace

GameSession::GameSession(std::string gameName, int level, engine::WindowMode windowMode)
    : game(std::move(gameName)), levelIndex(level), mode(windowMode) {
    if (!std::filesystem::exists(engine::Content::Root() / "games" / game / "scenes" / "Game.yaml")) {
        problem = "no content for " + game;
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "octolane-bench-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in the pattern. The member dataFolder is set
    // only after it succeeds, since the destructor takes an empty one to mean that nothing was
    // opened.
    if (!::mkdtemp(pattern.data())) {
        problem = "no data folder";
        return;
    }
    dataFolder = pattern;
    engine::Log::SetEcho(false);
    Open();
    if (!GiveConsent()) return;
    Restart();
    if (!ready && problem.empty()) problem = game + " never came to play at level index " + std::to_string(levelIndex);
}

GameSession::~GameSession() {
    if (dataFolder.empty()) return;
    // Closing saves the preferences, so the data folder must still be set and present at this
    // point.
    Close();
    engine::DataFolder::Set({});
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

void GameSession::Open() {
    engine::DataFolder::Set(dataFolder);
    engine::Run::Begin();
    // Seeded anew on every launch, so that a restart begins with the same random sequence as the
    // first start.
    engine::Random::InitState(static_cast<int>(Seed));
    engine::Window::Open({.width = 540, .height = 960, .mode = mode, .multisampling = 0});
    engine::Application::SetGameName(game);
    engine::Content::SetGame(game);
    engine::Host::StartFirstScene();
    Frame();
}

void GameSession::Close() {
    engine::Application::NotifyQuit();
    engine::World::Teardown();
    engine::PreferenceStore::OnQuit();
    engine::Window::Close();
    engine::Run::Begin();
}

void GameSession::Frame() { engine::FrameLoop::Step(1.0 / FramesPerSecond); }

GameState GameSession::State() const {
    GameStateMachine* machine = GameStateMachine::Instance();
    return machine ? machine->State() : GameState::None;
}

std::string GameSession::LevelName() const {
    for (engine::Scene* scene : engine::World::LoadedScenes()) {
        const std::string& name = scene->Name();
        if (scene->IsLoaded() && name != "Game" && name != LevelFlowNames::LevelBaseScene &&
            name != engine::Host::StartupScene)
            return name;
    }
    return {};
}

bool GameSession::PlayUntilState(GameState wanted, double seconds) {
    // The state is checked before each frame and once more after the last, so a state already
    // reached costs no frame. Two seconds allow 120 frames.
    for (int frame = static_cast<int>(seconds * FramesPerSecond); frame > 0; --frame) {
        if (State() == wanted) return true;
        Frame();
    }
    return State() == wanted;
}

void GameSession::TapAt(engine::Vector2 viewport) {
    engine::InputFeed::PointerMoved(PixelsOf(viewport));
    // Press and release fall in separate frames, so the game sees one frame with the finger down
    // before it lifts.
    engine::InputFeed::PointerDown(0);
    Frame();
    engine::InputFeed::PointerUp(0);
    Frame();
}

bool GameSession::TapOn(const std::string& path) {
    engine::SceneObject* object = FindObject(path);
    auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !object->ActiveInHierarchy()) {
        problem = "no " + path + " to tap";
        return false;
    }
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonally opposite, so their mean is the centre. It goes to the pointer
    // unconverted, which works only while the rectangle's world units are screen pixels.
    const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    engine::InputFeed::PointerMoved({middle.x, middle.y});
    engine::InputFeed::PointerDown(0);
    Frame();
    engine::InputFeed::PointerUp(0);
    Frame();
    return true;
}

bool GameSession::GiveConsent() {
    const std::string card = "Screen/Consent/Panel/Card/";
    // Plays up to 600 frames until the OK button exists, and looks once more after the last of
    // them before giving up.
    for (int frame = static_cast<int>(ConsentSeconds * FramesPerSecond); !FindObject(card + "OK"); --frame) {
        if (frame == 0) {
            problem = game + " never asked for consent";
            return false;
        }
        Frame();
    }
    for (int i = 0; i < FramesPerSecond / 2; ++i)
        Frame();
    if (!TapOn(card + "Accept") || !TapOn(card + "OK")) return false;
    if (PlayUntilState(GameState::Waiting, LevelLoadSeconds)) return true;
    problem = game + ": the first level never waited for a touch";
    return false;
}

bool GameSession::StartLevel() {
    for (int i = 0; i < FramesPerSecond / 2; ++i)
        Frame();
    TapAt({0.5f, 0.5f});
    // TapAt has let the finger go, so the next Steer has to press again, and its sweep begins at
    // time 0.
    pressed = false;
    steeredFrames = 0;
    return PlayUntilState(GameState::Playing, 2);
}

void GameSession::Steer() {
    const double seconds = static_cast<double>(steeredFrames++) / FramesPerSecond;
    // Moves before pressing, so that the first press lands where the sweep starts; after that the
    // finger stays down and only moves.
    engine::InputFeed::PointerMoved(PixelsOf(testing::PlainDriving::Finger(seconds)));
    if (pressed) return;
    engine::InputFeed::PointerDown(0);
    pressed = true;
}

void GameSession::KeepPlaying() {
    if (State() == GameState::Playing) return;
    if (pressed) engine::InputFeed::PointerUp(0);
    // Cleared here as well as in StartLevel, because Restart skips StartLevel when the level never
    // comes to wait for its touch.
    pressed = false;
    for (int i = 0; i < EndSeconds * FramesPerSecond; ++i)
        Frame();
    Restart();
}

void GameSession::Restart() {
    // The level flow reads the stored index as it starts; the quit saves it.
    engine::PreferenceStore::SetInt(GameProject::GetPreferencePath(LevelFlowNames::LevelIndexKey), levelIndex);
    Close();
    Open();
    // Nothing taps the consent card on this path, so the game has to remember the earlier answer
    // from the data folder.
    ready = PlayUntilState(GameState::Waiting, LevelLoadSeconds) && StartLevel();
}

} // namespace octolane::bench
