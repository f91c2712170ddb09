#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

/// When a start hook runs: before the first scene loads, or once it has woken.
enum class StartPoint { BeforeFirstScene, AfterFirstSceneWoke };

/// The running program as the game sees it: focus, pause and quit, and the hooks that run at the start of a run.
class Application {
public:
    /// Raised when the program is about to quit, before teardown; also on SIGINT and SIGTERM.
    static Event<>& Quitting();

    static bool IsQuitting();
    /// Asks the loop to end after the current frame.
    static void Quit();

    /// The name the content was chosen by ("mirlow").
    static const std::string& GameName();
    static const std::string& Version();
    /// The persistent data folder of the application.
    static std::string PersistentDataPath();

    /// Registers a function that runs once in every run at the given point. Made by START_HOOK at start-up.
    static void AddStartHook(StartPoint point, void (*hook)());
    static void RunStartHooks(StartPoint point);

    // The host reports what happens to the program.
    static void SetGameName(std::string_view name);
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);
    /// Delivers quit to components and listeners, once.
    static void NotifyQuit();
};

/// Registers a start hook at program start: `START_HOOK(BeforeFirstScene, &RootScheduler::InitializeAtStart);`.
#define START_HOOK(point, function)                                                                                    \
    static const bool OCTOLANE_START_HOOK_NAME(__LINE__) =                                                             \
        (::engine::Application::AddStartHook(::engine::StartPoint::point, function), true)
#define OCTOLANE_START_HOOK_NAME(line) OCTOLANE_START_HOOK_NAME_(line)
#define OCTOLANE_START_HOOK_NAME_(line) octolaneStartHook_##line

} // namespace engine
