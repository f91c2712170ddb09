/*
 * Drives one run of a game from its options to an exit status. The data folder, seed, game name
 * and content are set before the window opens; then the start-up scene is loaded between the two
 * start hooks, and frames are stepped until something ends the loop. Quit requests, window events
 * and signals all end up as conditions that the loop checks after polling, so each of them leaves
 * through the same quit notice and teardown.
 */
#include "engine/platform/host.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>

#include "engine/content/content.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/platform/data_folder.h"
#include "engine/render/pipeline/screenshot.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::atomic<bool> signalled{false};

// Only sets a flag, since very little else is allowed inside a signal handler.
void OnSignal(int) { signalled = true; }

uint32_t SeedFromClock() {
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // Folds the upper half of the count into the lower before cutting to 32 bits: ticks of
    // 0x0000000500000003 give 5 ^ 3 = 6.
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

// Without a frame limit this is never true; a limit of 0 is done at once, so the loop runs no
// frame.
bool FramesDone(const HostOptions& options, int64_t frame) { return options.frames && frame >= *options.frames; }

/// Hands what the window reports to the application.
class HostWindowEvents final : public WindowEvents {
public:
    void OnFocusChanged(bool hasFocus) override { Application::NotifyFocus(hasFocus); }
    void OnPauseChanged(bool paused) override { Application::NotifyPause(paused); }
    void OnQuitRequested() override { Application::Quit(); }
};

// A headless run draws only when a picture of it is wanted: the software context costs start-up time.
WindowOptions WindowFor(const HostOptions& options) {
    WindowOptions window;
    window.title = "Octolane: " + options.game;
    window.width = options.width;
    window.height = options.height;
    if (options.headless) window.mode = options.screenshot.empty() ? WindowMode::NoGraphics : WindowMode::Offscreen;
    return window;
}

/// Steps frames until the game quits, the window closes, a signal arrives or the frames are done.
void RunFrames(const HostOptions& options, Clock& clock, VirtualClock& virtualClock) {
    HostWindowEvents windowEvents;
    // Read after the start-up scene has loaded, so the loading time does not count towards the
    // first frame.
    double last = clock.Now();
    for (int64_t frame = 0; !FramesDone(options, frame); ++frame) {
        Window::PollEvents(windowEvents);
        if (signalled || Application::IsQuitting()) break;
        // The request has to come before the step that draws: with a limit of 100 it is made at
        // frame 99, the last one.
        if (!options.screenshot.empty() && options.frames && frame + 1 == *options.frames)
            Screenshot::SaveNextFrame(options.screenshot);
        // The virtual clock moves on before it is read, so a headless frame gets a fixed step
        // however long its work takes.
        if (options.headless) virtualClock.Advance(virtualClock.FrameSeconds());
        double now = clock.Now();
        FrameLoop::Step(now - last);
        last = now;
        // The wait is measured from the start of the frame, so its work is part of the interval:
        // at a target of 50, a frame begun at 2.00 s sleeps until 2.02 s. A target of 0 or less
        // means no wait.
        int target = Time::TargetFrameRate();
        // No wait after the last frame: nothing follows it but the quit.
        if (!options.headless && target > 0 && !FramesDone(options, frame + 1)) clock.SleepUntil(now + 1.0 / target);
    }
    if (!options.screenshot.empty() && !options.frames) {
        // The loop ended by a quit: draw the picture with one more frame.
        Screenshot::SaveNextFrame(options.screenshot);
        // Zero elapsed time, so the extra frame adds nothing to the game's clock.
        FrameLoop::Step(0);
    }
}

} // namespace

std::vector<std::string> Host::GameNames() {
    std::vector<std::string> names;
    std::error_code error;
    // A games folder that is missing or unreadable gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(Content::Root() / "games", error))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order.
    std::sort(names.begin(), names.end());
    return names;
}

void Host::StartFirstScene() {
    Application::RunStartHooks(StartPoint::BeforeFirstScene);
    if (SceneLoading::Exists(StartupScene)) {
        if (Scene* scene = SceneLoading::LoadNow(StartupScene)) World::SetActiveScene(*scene);
    } else {
        // The run goes on without a scene and the second hook still runs, but the logged error
        // makes a headless run return 1.
        Log::Error(fmt::format("There is no start-up scene \"{}\" for {}", StartupScene, Application::GameName()));
    }
    Application::RunStartHooks(StartPoint::AfterFirstSceneWoke);
}

int Host::Run(const HostOptions& options) {
    // Only errors logged from here on count: with 3 before and 3 at the end, the run is clean of
    // errors.
    uint64_t errorsBefore = Log::ErrorCount();
    if (!options.dataFolder.empty()) DataFolder::Set(options.dataFolder);
    Run::Begin();
    Random::InitState(options.seed.value_or(SeedFromClock()));
    Application::SetGameName(options.game);
    Content::SetGame(options.game);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    VirtualClock virtualClock(60);
    RealClock realClock;
    // The two clocks are different classes, so both arms are cast to their common base to give the
    // conditional one type.
    Clock& clock = options.headless ? static_cast<Clock&>(virtualClock) : static_cast<Clock&>(realClock);
    TimeControl::SetRealClock(&realClock);

    if (!Window::Open(WindowFor(options))) {
        Run::Begin();
        // A window that does not open gives status 1 in every mode, whereas logged errors affect
        // the status only when headless.
        return 1;
    }
    StartFirstScene();
    RunFrames(options, clock, virtualClock);

    Application::NotifyQuit();
    World::Teardown();
    Window::Close();
    TimeControl::SetRealClock(nullptr);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // Compared after the teardown, so an error logged while the world or the window closes still
    // counts.
    bool loggedErrors = Log::ErrorCount() > errorsBefore;
    Run::Begin();
    return options.headless && loggedErrors ? 1 : 0;
}

} // namespace engine
