#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/platform/host.h"
#include "support/game_driver.h"

namespace octolane::testing {
namespace {

/// Seconds of play before the picture: long enough to be under way, short enough to be on the first level.
constexpr double PlayedSeconds = 2.5;
/// Seconds of play before the parking game's picture: its car heads for the bays, which by the usual moment it
/// has driven past on its way to the far kerb.
constexpr double ParkingSeconds = 0.8;
/// Pointer moves of the drag up, a frame apart: a press's first move only starts a drag.
constexpr int DragSteps = 5;

/// The pictures of the README's gallery: each game a moment into its first level, pressed and dragged up, which
/// drives forward in every game. The picture is kept when OCTOLANE_SHOTS names a folder for it (tools/gallery).
class Gallery : public GameDriver, public ::testing::WithParamInterface<std::string> {};

TEST_P(Gallery, ShowsTheFirstLevelUnderWay) {
    Start(GetParam());
    GiveConsent();
    StartLevel();
    Press({0.5f, 0.2f});
    Play(0.1);
    for (int step = 1; step <= DragSteps; ++step) {
        MoveTo({0.5f, 0.2f + 0.1f * step / DragSteps});
        Play(0.02);
    }
    Play(GetParam() == "halvoy" ? ParkingSeconds : PlayedSeconds);
    Shoot("playing");
    Release();
}

INSTANTIATE_TEST_SUITE_P(Games, Gallery, ::testing::ValuesIn(PlayableGames()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace octolane::testing
