#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/platform/host.h"
#include "engine/render/window/window.h"
#include "support/game_driver.h"

namespace octolane::testing {
namespace {

using engine::Vector2;

/// Game seconds of random play: a short run in every check, the long one (OCTOLANE_MONKEY_SECONDS=1800) in the soak.
double PlaySeconds() {
    const char* text = std::getenv("OCTOLANE_MONKEY_SECONDS");
    double seconds = text ? std::atof(text) : 0;
    return seconds > 0 ? seconds : 8;
}

/// Game seconds that random taps may take to leave a state that a tap ends: waiting to start, won or lost.
constexpr double LongestWaitForATap = 60;

/// A player who does anything at any moment: taps, drags and holds anywhere, leaves and comes back, turns the screen
/// and has frames that take half a second. No error may reach the log, and every state that a tap ends must end.
class Monkey : public GameDriver, public ::testing::WithParamInterface<std::string> {
protected:
    Vector2 AnyPoint() { return {engine::Random::Range(0.0f, 1.0f), engine::Random::Range(0.0f, 1.0f)}; }

    void DoSomething() {
        const int action = engine::Random::Range(0, 100);
        if (action < 40) return TapAt(AnyPoint());
        if (action < 65) return Drag(AnyPoint(), AnyPoint(), engine::Random::Range(0.1f, 1.5f));
        if (action < 85) return Hold(AnyPoint(), engine::Random::Range(0.2f, 3.0f));
        if (action < 90) return LeaveAndComeBack();
        if (action < 95) return TurnTheScreen();
        Step(1, 2); // a frame of half a second
    }

    void LeaveAndComeBack() {
        engine::Application::NotifyFocus(false);
        Play(engine::Random::Range(0.1f, 2.0f));
        engine::Application::NotifyFocus(true);
    }

    void TurnTheScreen() {
        static constexpr int Sizes[][2] = {{540, 960}, {360, 840}, {1280, 720}, {720, 720}};
        const auto& size = Sizes[engine::Random::Range(0, 4)];
        engine::Window::SetSize(size[0], size[1]);
        Play(0.1);
    }

    /// Seconds spent in the present state, counted only for the states that a tap must end.
    void WatchForAStuckState(double& stuckSeconds, GameState& last, double elapsed) {
        const GameState now = State();
        const bool tapEnds = now == GameState::Waiting || now == GameState::Won || now == GameState::Lost;
        stuckSeconds = now == last && tapEnds ? stuckSeconds + elapsed : 0;
        last = now;
        ASSERT_LT(stuckSeconds, LongestWaitForATap) << GetParam() << " stayed in one state that taps should end";
    }
};

TEST_P(Monkey, RandomPlayNeitherFailsNorGetsStuck) {
    Start(GetParam());
    GiveConsent();
    double played = 0, stuck = 0;
    GameState last = GameState::None;
    while (played < PlaySeconds()) {
        const double before = engine::Time::UnscaledElapsed();
        DoSomething();
        const double elapsed = engine::Time::UnscaledElapsed() - before;
        played += elapsed;
        WatchForAStuckState(stuck, last, elapsed);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, Monkey, ::testing::ValuesIn(PlayableGames()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace octolane::testing
