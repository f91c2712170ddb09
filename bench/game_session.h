#pragma once

#include <filesystem>
#include <string>

#include "engine/math/vector2.h"
#include "engine/render/window/window.h"
#include "flow/state/game_state.h"

namespace octolane::bench {

/// One game played from its real start-up scene on the virtual clock, through the pointer only, as its drivers do:
/// consent is given by tapping, the level is started by a tap, and a run that ends is played again from its start.
class GameSession {
public:
    static constexpr double FramesPerSecond = 60;

    /// Starts the game on an empty data folder, at the stored level index given, and plays it up to its first
    /// `Playing` frame. `Ready()` tells whether it got there.
    GameSession(std::string game, int levelIndex, engine::WindowMode mode);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    bool Ready() const { return ready; }
    /// Why the session is not ready.
    const std::string& Problem() const { return problem; }

    /// Puts the finger where the plain driving policy has it at this frame: held low on the screen, swept slowly
    /// from side to side. Call before each played frame.
    void Steer();
    /// When the run has ended, lets go and comes back to the level's start, won or lost, playing until it is in play
    /// again.
    void KeepPlaying();

    GameState State() const;
    /// The name of the loaded level scene.
    std::string LevelName() const;
    static void Frame();

private:
    void Open();
    void Close();
    /// Quits and comes back to the chosen level, on the same data folder, and starts it.
    void Restart();
    bool StartLevel();
    bool GiveConsent();
    bool PlayUntilState(GameState wanted, double seconds);
    void TapAt(engine::Vector2 viewport);
    bool TapOn(const std::string& path);

    std::string game;
    int levelIndex = 0;
    engine::WindowMode mode = engine::WindowMode::NoGraphics;
    std::filesystem::path dataFolder;
    bool ready = false;
    bool pressed = false;
    long long steeredFrames = 0;
    std::string problem;
};

} // namespace octolane::bench
