#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The social-network service. This build logs nobody in and sends nothing anywhere; it records what it is asked to
/// do, for tests and diagnostics. Its state belongs to the run; call it from the main thread.
class Social {
public:
    /// Starts the start-up check on a worker thread. onInitialized runs on the main thread, from Update, once the
    /// check has passed; onAppHidden hears NotifyAppHidden.
    static void Initialize(std::function<void()> onInitialized, std::function<void(bool)> onAppHidden);
    static bool IsInitialized();
    static bool IsLoggedIn() { return false; }

    static void ActivateApp();
    /// How often ActivateApp has been called this run.
    static int ActivationCount();

    /// The application id, from the game's settings; empty until set.
    static const std::string& AppId();
    static void SetAppId(std::string_view appId);

    /// The host calls this once a frame, to deliver the start-up check's outcome.
    static void Update();
    /// The host calls this when the game is hidden (true) and shown again (false).
    static void NotifyAppHidden(bool hidden);
};

} // namespace engine
