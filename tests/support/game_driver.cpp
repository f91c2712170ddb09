/*
 * Plays a game from its start-up scene by feeding pointer events and running frames on the virtual
 * clock. Gestures are made of Press, MoveTo and Release with frames run in between, and the
 * scripted steps (consent, start, claim, retry) are made of waits on the game state followed by
 * taps. Durations come in game seconds and become frames at one rate for the whole test, except in
 * HoldAndSlide, which runs at its own. Start has to run before anything that taps or looks at the
 * screen. A fatal assertion leaves just the function it stands in, so a script that fails returns
 * early and its caller goes on.
 */
#include "support/game_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/core/run.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/platform/host.h"
#include "engine/platform/preference_store.h"
#include "engine/render/pipeline/screenshot.h"
#include "engine/render/scene/camera.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect_transform.h"
#include "flow/levels/level_flow.h"
#include "flow/state/game_state_machine.h"

namespace octolane::testing {
namespace {

constexpr double ConsentSeconds = 10;   ///< Game seconds for the start-up to ask.
constexpr double LevelLoadSeconds = 30; ///< Game seconds for a level to load and wait for its touch.
constexpr double ClaimSeconds = 20;     ///< Game seconds for the banner and the claim buttons to show.

const char* ShotsFolder() { return std::getenv("OCTOLANE_SHOTS"); }

constexpr double DefaultFramesPerSecond = 60;

} // namespace

double GameDriver::RateFromEnvironment() {
    const char* text = std::getenv("OCTOLANE_FPS");
    // `atof` gives 0 for text that holds no number, so an unset, unreadable, zero or negative rate
    // falls back to the default.
    double rate = text ? std::atof(text) : 0;
    return rate > 0 ? rate : DefaultFramesPerSecond;
}

int GameDriver::FramesIn(double seconds) const {
    // Rounds up, so that a wait is not cut short, and runs one frame at least: half a second at 45
    // frames a second is 22.5 and gives 23, and 0 seconds gives 1.
    return std::max(1, static_cast<int>(std::ceil(seconds * FramesPerSecond)));
}

void GameDriver::SetUp() {
    // Set ahead of the base's set-up and kept, because Reopen seeds the generator from it again.
    // Text without a number gives 0.
    if (const char* text = std::getenv("OCTOLANE_SEED")) seed = std::strtoull(text, nullptr, 10);
    EngineTest::SetUp();
}

void GameDriver::TearDown() {
    // The window was opened after the base's set-up, so it is closed before the base's teardown.
    engine::Window::Close();
    EngineTest::TearDown();
}

void GameDriver::Start(std::string_view gameName, int screenWidth, int screenHeight) {
    // Kept for later: Reopen starts again with these three, and Shoot builds the picture's name
    // from them.
    game = gameName;
    width = screenWidth;
    height = screenHeight;
    // The pictures' folder is made here, so that naming a new one is enough.
    if (const char* folder = ShotsFolder()) std::filesystem::create_directories(folder);
    const engine::WindowMode mode = ShotsFolder() ? engine::WindowMode::Offscreen : engine::WindowMode::NoGraphics;
    ASSERT_TRUE(engine::Window::Open({.width = width, .height = height, .mode = mode}));
    // The game is chosen before its first scene is started. The frame run after that takes the
    // default rate of Step, not FramesPerSecond.
    engine::Application::SetGameName(game);
    engine::Content::SetGame(game);
    engine::Host::StartFirstScene();
    Step();
}

void GameDriver::Reopen() {
    // Read while the old run still stands, and set again after the new one has begun and before
    // Start names the game.
    const std::filesystem::path root = engine::Content::Root();
    // The order matters: the quit is announced while the scene objects still exist, then they are
    // torn down, and the preference store gets its own quit last, after whatever the objects write
    // as they go.
    engine::Application::NotifyQuit();
    engine::World::Teardown();
    engine::PreferenceStore::OnQuit();
    engine::Window::Close();
    engine::Run::Begin();
    // Seeded afresh, so that the second run draws from the start of the sequence and not from
    // where the first one stopped.
    engine::Random::InitState(static_cast<int>(seed));
    engine::Content::SetRoot(root);
    Start(game, width, height);
}

engine::Vector2 GameDriver::PixelsOf(engine::Vector2 viewport) const {
    // Uses the screen's present size, not `width` and `height`. Both systems have y pointing up,
    // so nothing is flipped: on 540 by 960 the point (0.5, 0.3) becomes (270, 288).
    return {viewport.x * static_cast<float>(engine::Screen::Width()),
            viewport.y * static_cast<float>(engine::Screen::Height())};
}

void GameDriver::Press(engine::Vector2 viewport) { PointerDown(PixelsOf(viewport)); }

void GameDriver::MoveTo(engine::Vector2 viewport) { engine::InputFeed::PointerMoved(PixelsOf(viewport)); }

void GameDriver::Release() { engine::InputFeed::PointerUp(0); }

void GameDriver::TapAt(engine::Vector2 viewport) {
    Press(viewport);
    // Without this frame the press and the release would fall into the same one.
    Step(1, FramesPerSecond);
    Release();
    // Lets the game act on the release before the caller looks at the result.
    Step(1, FramesPerSecond);
}

void GameDriver::TapOn(std::string_view path) {
    engine::SceneObject* object = FindObject(path);
    // Checked ahead of ViewportOf, which returns a default point for a missing object; the tap
    // would then land there. The tap itself goes by position, so an object that lies on top at
    // that point may take it.
    ASSERT_NE(object, nullptr) << "no object " << path << " to tap";
    ASSERT_TRUE(object->ActiveInHierarchy()) << path << " is hidden";
    TapAt(ViewportOf(path));
}

void GameDriver::Hold(engine::Vector2 viewport, double seconds) {
    Press(viewport);
    Play(seconds);
    Release();
    Step(1, FramesPerSecond);
}

void GameDriver::Drag(engine::Vector2 from, engine::Vector2 to, double seconds) {
    Press(from);
    const int frames = FramesIn(seconds);
    // A frame runs before each move, so the game sees the finger at `from` first. The last
    // fraction is exactly 1, so the path ends on `to`: 0.25 seconds at 60 frames a second make 15
    // moves of a fifteenth each.
    for (int i = 1; i <= frames; ++i) {
        Step(1, FramesPerSecond);
        MoveTo(engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    // Shows the game the finger at `to` before it lifts.
    Step(1, FramesPerSecond);
    Release();
    Step(1, FramesPerSecond);
}

// One look is one frame here: the frames run at `looksPerSecond`, so the defaults allow 3600
// looks.
void GameDriver::HoldAndSlide(const std::function<float()>& slide, double looksPerSecond, double seconds) {
    constexpr float LargestSlide = 0.015f; ///< Viewport widths a look.
    constexpr float Edge = 0.05f;          ///< Viewport widths from either side.
    engine::Vector2 finger{0.5f, 0.3f};
    Press(finger);
    const int looks = static_cast<int>(std::ceil(seconds * looksPerSecond));
    // The state is read before each look, so the finger lifts as soon as the level is won, lost or
    // otherwise left.
    for (int look = 0; State() == GameState::Playing && look < looks; ++look) {
        // An asked slide of 0.2 becomes 0.015, which at 30 looks a second is at most 0.45 of the
        // width a second.
        const float step = std::clamp(slide(), -LargestSlide, LargestSlide);
        // Tested before moving: at x = 0.945 a full step would reach 0.96, past 0.95, so the
        // finger lifts, a frame shows it lifted, and the same step is then made from the middle.
        // The way back to the middle happens with the finger up, so it is no slide.
        if (finger.x + step < Edge || finger.x + step > 1 - Edge) {
            Release();
            Step(1, looksPerSecond);
            finger.x = 0.5f;
            Press(finger);
        }
        finger.x += step;
        MoveTo(finger);
        Step(1, looksPerSecond);
    }
    // No frame follows, so the release is seen in the next frame that the caller runs.
    Release();
}

void GameDriver::Play(double seconds) { Step(FramesIn(seconds), FramesPerSecond); }

bool GameDriver::PlayUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is asked before each frame and once more after the last, so one that already
    // holds costs no frame and one that comes true on the last frame still counts.
    for (int frame = FramesIn(seconds); frame > 0; --frame) {
        if (condition()) return true;
        Step(1, FramesPerSecond);
    }
    return condition();
}

bool GameDriver::PlayUntilState(GameState state, double seconds) {
    return PlayUntil([&] { return State() == state; }, seconds);
}

void GameDriver::GiveConsent() {
    ASSERT_TRUE(PlayUntil([&] { return FindObject("Screen/Consent/Panel/Card/OK") != nullptr; }, ConsentSeconds))
        << "the start-up never asked for consent";
    // The wait above asks just that the button exists, while TapOn also demands that it is active;
    // this gives the card time to show.
    Play(0.5);
    TapOn("Screen/Consent/Panel/Card/Accept");
    TapOn("Screen/Consent/Panel/Card/OK");
    ASSERT_TRUE(PlayUntilState(GameState::Waiting, LevelLoadSeconds)) << "the first level never waited for a touch";
}

void GameDriver::StartLevel() {
    // Returns at once when the level is already waiting, as it is right after GiveConsent,
    // ClaimAndContinue or Retry.
    ASSERT_TRUE(PlayUntilState(GameState::Waiting, LevelLoadSeconds));
    Play(0.5);
    TapAt({0.5f, 0.5f});
    ASSERT_TRUE(PlayUntilState(GameState::Playing, 2)) << "a tap did not start " << LevelName();
    Play(0.5); // the start overlay fades out
}

void GameDriver::ClaimAndContinue(bool doubled) {
    const std::string claim =
        doubled ? "Level Complete Overlay/Panel/Reward/Claim X2" : "Level Complete Overlay/Panel/Reward/Claim";
    const std::string next = "Level Complete Overlay/Panel/Next";
    // A missing object and a hidden one both count as not shown, and neither fails the test, so
    // this can be polled.
    auto shown = [&](const std::string& path) {
        engine::SceneObject* object = FindObject(path);
        return object && object->ActiveInHierarchy();
    };
    ASSERT_TRUE(PlayUntilState(GameState::Won, LevelLoadSeconds)) << LevelName() << " was not won";
    // A game that pays nothing for a level leaves the claim out and goes straight to the tap to go on.
    ASSERT_TRUE(PlayUntil([&] { return shown(claim) || shown(next); }, ClaimSeconds)) << "no claim button showed";
    // The claim goes first when both are shown. When just the tap to go on is shown, the wait
    // below passes at once.
    if (shown(claim)) {
        Play(0.5);
        TapOn(claim);
    }
    ASSERT_TRUE(PlayUntil([&] { return shown(next); }, ClaimSeconds)) << "the claim never ended";
    Play(0.3);
    // Lands in the middle of the screen, not on the Next object, whose showing serves as the sign
    // that the tap is due.
    TapAt({0.5f, 0.5f});
    ASSERT_TRUE(PlayUntilState(GameState::Waiting, LevelLoadSeconds)) << "the next level never waited for a touch";
}

void GameDriver::Retry() {
    ASSERT_TRUE(PlayUntilState(GameState::Lost, LevelLoadSeconds)) << LevelName() << " was not lost";
    Play(1);
    TapAt({0.5f, 0.5f});
    ASSERT_TRUE(PlayUntilState(GameState::Waiting, LevelLoadSeconds)) << "the level never came back";
}

void GameDriver::Shoot(std::string_view name) {
    // The picture is asked for before the frame runs, since it is the next frame that gets saved.
    if (const char* folder = ShotsFolder())
        engine::Screenshot::SaveNextFrame(std::filesystem::path(folder) /
                                          fmt::format("{}-{}-{}x{}.png", game, name, width, height));
    Step(1, FramesPerSecond);
}

GameState GameDriver::State() const {
    GameStateMachine* machine = GameStateMachine::Instance();
    // None while there is no state machine yet, so that PlayUntilState can be called during the
    // start-up.
    return machine ? machine->State() : GameState::None;
}

int GameDriver::LevelIndex() const {
    ILevelFlow* flow = LevelFlow::Instance();
    return flow ? flow->LevelIndex() : -1;
}

std::vector<std::string> GameDriver::LoadedScenes() const {
    std::vector<std::string> names;
    for (engine::Scene* scene : engine::World::LoadedScenes())
        if (scene->IsLoaded()) names.push_back(scene->Name());
    return names;
}

std::string GameDriver::LevelName() const {
    // Takes the first scene that is not one of the three fixed ones, in the world's order; the
    // name is empty when no level is loaded.
    for (const std::string& name : LoadedScenes())
        if (name != "Game" && name != LevelFlowNames::LevelBaseScene && name != engine::Host::StartupScene) return name;
    return {};
}

engine::SceneObject* GameDriver::FindObject(std::string_view path) const {
    // When the same path exists in two scenes, the earlier scene in the world's list wins.
    for (engine::Scene* scene : engine::World::LoadedScenes())
        if (engine::SceneObject* found = scene->Find(path)) return found;
    return nullptr;
}

engine::Vector2 GameDriver::ViewportOf(std::string_view path) const {
    engine::SceneObject* object = FindObject(path);
    // A fatal assertion cannot stand in a function that returns a value, hence the soft check and
    // the separate return.
    EXPECT_NE(object, nullptr) << "no object " << path;
    if (!object) return {};
    engine::Vector3 corners[4];
    if (auto* rect = object->GetComponent<engine::RectTransform>()) {
        rect->GetWorldCorners(corners);
        // Corners 0 and 2 lie across from each other, so their mean is the middle even of a turned
        // rectangle. UI positions are taken as screen pixels, so dividing by the screen's size is
        // enough; an object without a RectTransform goes through the main camera instead.
        engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        return {middle.x / static_cast<float>(engine::Screen::Width()),
                middle.y / static_cast<float>(engine::Screen::Height())};
    }
    return ViewportOf(object->GetTransform().Position());
}

engine::Vector2 GameDriver::ViewportOf(engine::Vector3 world) const {
    engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the answer is the middle of the screen.
    if (!camera) return {0.5f, 0.5f};
    engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x / static_cast<float>(engine::Screen::Width()),
            screen.y / static_cast<float>(engine::Screen::Height())};
}

std::vector<std::string> PlayableGames() {
    std::vector<std::string> games;
    // Looks below the content root, so the root has to be set before this is called. The games
    // keep the order of the host's list.
    for (const std::string& game : engine::Host::GameNames())
        if (std::filesystem::exists(engine::Content::Root() / "games" / game / "scenes" / "Game.yaml"))
            games.push_back(game);
    return games;
}

} // namespace octolane::testing
