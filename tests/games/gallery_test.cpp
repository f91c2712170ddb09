#include <gtest/gtest.h>

#include <cstdlib>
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

std::vector<std::string> GamesWithAGameScene() {
    std::vector<std::string> games;
    for (const std::string& game : engine::Host::GameNames())
        if (std::filesystem::exists(engine::Content::Root() / "games" / game / "scenes" / "Game.yaml"))
            games.push_back(game);
    return games;
}

/// The pictures of the README's gallery: each game a moment into its first level, pressed and dragged up, which
/// drives forward in every game. Runs only when OCTOLANE_SHOTS names the folder for them (tools/gallery).
class Gallery : public GameDriver, public ::testing::WithParamInterface<std::string> {};

TEST_P(Gallery, ShowsTheFirstLevelUnderWay) {
    if (!std::getenv("OCTOLANE_SHOTS")) GTEST_SKIP() << "pictures are made by tools/gallery";
    Start(GetParam());
    GiveConsent();
    StartLevel();
    Press({0.5f, 0.2f});
    Play(0.1);
    MoveTo({0.5f, 0.3f});
    Play(PlayedSeconds);
    Shoot("playing");
    Release();
}

INSTANTIATE_TEST_SUITE_P(Games, Gallery, ::testing::ValuesIn(GamesWithAGameScene()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace octolane::testing
