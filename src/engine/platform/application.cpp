#include "engine/platform/application.h"

#include <vector>

#include "engine/core/run.h"
#include "engine/input/input.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct ApplicationState {
    Event<> quitting;
    bool focused = true;
    bool paused = false;
    bool quitDelivered = false; ///< Components and listeners have heard the quit; they hear it once.
    bool quitRequested = false; ///< Quit was asked for; the loop ends after the frame.
    std::string gameName;
};

RunLocal<ApplicationState> state;

struct Hook {
    StartPoint point;
    void (*function)();
};

// Hooks are code, registered once at program start, and run in every run.
std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}

constexpr std::string_view VersionText = "0.1.0";

} // namespace

Event<>& Application::Quitting() { return state->quitting; }
bool Application::IsQuitting() { return state->quitDelivered || state->quitRequested; }
void Application::Quit() { state->quitRequested = true; }

const std::string& Application::GameName() { return state->gameName; }

const std::string& Application::Version() {
    static const std::string version(VersionText);
    return version;
}

std::string Application::PersistentDataPath() { return DataFolder::Path().string(); }

void Application::AddStartHook(StartPoint point, void (*hook)()) { Hooks().push_back({point, hook}); }

void Application::RunStartHooks(StartPoint point) {
    for (const Hook& hook : Hooks())
        if (hook.point == point) hook.function();
}

void Application::SetGameName(std::string_view name) { state->gameName = name; }

void Application::NotifyFocus(bool hasFocus) {
    ApplicationState& s = *state;
    if (s.focused == hasFocus) return;
    s.focused = hasFocus;
    if (!hasFocus) {
        InputFeed::FocusLost();
        PreferenceStore::OnFocusLost();
    }
    World::BroadcastFocus(hasFocus);
}

void Application::NotifyPause(bool paused) {
    ApplicationState& s = *state;
    // A window is restored from being maximised too, which is no end of a pause.
    if (s.paused == paused) return;
    s.paused = paused;
    if (paused) PreferenceStore::OnFocusLost();
    World::BroadcastPause(paused);
}

void Application::NotifyQuit() {
    ApplicationState& s = *state;
    if (s.quitDelivered) return;
    s.quitDelivered = true;
    World::BroadcastQuit();
    s.quitting.Raise();
    PreferenceStore::OnQuit();
}

} // namespace engine
