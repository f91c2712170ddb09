#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/world.h"
#include "flow/state/game_state.h"
#include "support/engine_test.h"

namespace octolane::testing {

/// Plays a game of `content/` as a player does: from its real start-up scene, on the virtual clock, acting only
/// through the pointer. A driver may look at the world to decide where to touch, as a player looks at the screen.
/// Pointer points are viewport points: (0, 0) bottom left, (1, 1) top right.
///
/// The frame rate and the seed are 60 and 1 unless OCTOLANE_FPS and OCTOLANE_SEED say otherwise, so that the soak runs
/// the same drivers under many of each.
class GameDriver : public engine::testing::EngineTest {
public:
    /// Frames a game second, for the whole test.
    const double FramesPerSecond = RateFromEnvironment();

protected:
    void SetUp() override;
    void TearDown() override;

    /// Opens the game's start-up scene on a screen of the size given, as the program does.
    void Start(std::string_view game, int screenWidth = 540, int screenHeight = 960);
    /// Quits and starts the same game again on the same data folder, as a player who comes back.
    void Reopen();

    void Press(engine::Vector2 viewport);
    void MoveTo(engine::Vector2 viewport);
    void Release();
    /// A press, a frame, a release and a frame.
    void TapAt(engine::Vector2 viewport);
    /// Taps the middle of a UI object, found by "/" path from a root of any loaded scene; fails the test when it
    /// is missing or hidden.
    void TapOn(std::string_view path);
    /// Holds the pointer still for the time given, in game seconds, and releases it.
    void Hold(engine::Vector2 viewport, double seconds);
    /// Presses at one point, moves evenly to the other over the time given and releases there.
    void Drag(engine::Vector2 from, engine::Vector2 to, double seconds);

    /// Holds the pointer while the game is played (at most the game seconds given), and every look slides it sideways
    /// by the viewport distance that `slide` asks, at most a small step, as a thumb steers a car that strafes by
    /// dragging; at the screen's edge the finger lifts and lands again in the middle.
    void HoldAndSlide(const std::function<float()>& slide, double looksPerSecond = 30, double seconds = 120);
    /// Runs frames for the game seconds given.
    void Play(double seconds);
    /// Runs frames until the condition holds; false when it did not within the game seconds given.
    bool PlayUntil(const std::function<bool()>& condition, double seconds);
    bool PlayUntilState(GameState state, double seconds = 30);

    /// Agrees on the consent overlay and waits for the first level to wait for its touch.
    void GiveConsent();
    /// Taps the waiting level into play.
    void StartLevel();
    /// After a win: taps the doubled claim (or the single one, which shows later) when the game pays for the level,
    /// then the tap to go on, and waits for the next level to wait for its touch.
    void ClaimAndContinue(bool doubled = true);
    /// After a loss: taps to try again and waits for the level to wait for its touch.
    void Retry();

    GameState State() const;
    /// The stored index of the level to play.
    int LevelIndex() const;
    /// The name of the loaded level scene: the one beside "Game" and "Level Base".
    std::string LevelName() const;
    std::vector<std::string> LoadedScenes() const;
    /// A UI object's middle in viewport points; fails the test when it is missing.
    engine::Vector2 ViewportOf(std::string_view path) const;
    /// A world point's place in the viewport of the main camera.
    engine::Vector2 ViewportOf(engine::Vector3 world) const;

    /// Saves the next frame as `<game>-<name>-<width>x<height>.png` in the folder that OCTOLANE_SHOTS names; with
    /// none set, frames are not drawn at all and this only runs the frame.
    void Shoot(std::string_view name);

    /// The first active component of the class in the loaded scenes, or nullptr.
    template <class T>
    T* Find() const {
        return engine::World::FindObjectOfType<T>();
    }

    std::string game;

private:
    static double RateFromEnvironment();
    int FramesIn(double seconds) const;
    engine::Vector2 PixelsOf(engine::Vector2 viewport) const;
    engine::SceneObject* FindObject(std::string_view path) const;

    int width = 540;
    int height = 960;
};

/// The games of `content/` that have a "Game" scene, by name: the ones a driver can start.
std::vector<std::string> PlayableGames();

} // namespace octolane::testing
