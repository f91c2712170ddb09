#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// How the program was asked to run. Only the host reads these; no framework or game code sees them.
struct HostOptions {
    std::string game = "mirlow";      ///< The content to play: a folder under content/games.
    std::filesystem::path dataFolder; ///< Empty: the usual data folder.
    std::optional<uint32_t> seed;     ///< Empty: a seed from the clock.
    int width = 540;                  ///< Pixels of the window, or of the frame when headless.
    int height = 960;
    bool headless = false;            ///< No window; a virtual clock of 60 frames a second, as fast as it can.
    std::optional<int64_t> frames;    ///< Quit cleanly after this many frames.
    std::filesystem::path screenshot; ///< A PNG of the last frame, written at the end; empty for none.
};

/// Runs the engine for the host program: one run from start-up to teardown.
class Host {
public:
    /// The names of the games whose content is there, one a line for --list.
    static std::vector<std::string> GameNames();

    /// Runs until the game quits, the window closes, a signal arrives or the frames are done. Returns the exit
    /// status: 0, or 1 for a headless run that logged an error.
    static int Run(const HostOptions& options);

    /// Runs the start hooks around loading the start-up scene of the game that the content is set to, as Run does
    /// once its window is open; drivers of whole games call it themselves.
    static void StartFirstScene();

    /// The scene that every game starts in.
    static constexpr const char* StartupScene = "Startup";
};

} // namespace engine
