#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/platform/application.h"
#include "engine/platform/host.h"
#include "engine/render/window/window.h"
#include "flow/state/run_end.h"
#include "reliability/census.h"
#include "reliability/long_form.h"
#include "support/game_driver.h"

namespace octolane::testing {
namespace {

/// Level loads in a run: a short run in every check, the long one (OCTOLANE_LOADS=200) in the soak.
int LoadCount() { return LongForm("OCTOLANE_LOADS", 9); }

/// Every so many loads the level is won and the next one comes; the others are lost and restarted.
constexpr int LoadsPerLevel = 3;

/// Games whose win screen waits for the end of their own finish (the train unloading at the finish line), which a
/// run ended from outside never reaches: they are only lost and restarted here, and their drivers win them.
bool WinsOnlyAtItsFinish(const std::string& game) { return game == "sabrik"; }

/// The long form draws, on a small screen, so that the GPU objects are real and drawing costs little; the short form
/// leaves the pixels out (OCTOLANE_DRAW unset), so that it takes seconds, and its GPU objects stay at 0.
engine::WindowMode Mode() {
    return std::getenv("OCTOLANE_DRAW") ? engine::WindowMode::Offscreen : engine::WindowMode::NoGraphics;
}
constexpr int ScreenWidth = 90;
constexpr int ScreenHeight = 160;

/// What a level may hold more on a later load without a leak: its random content (traffic, pickups) differs from
/// one load to the next, and caches that fill once, such as the glyph atlas, take some heap.
int64_t Slack(const std::string& figure, int64_t earlier) {
    constexpr int64_t HeapSlackBytes = 2 << 20;
    constexpr int64_t RandomContentPercent = 1;
    constexpr int64_t RandomContentItems = 2;
    return figure == "heap bytes" ? HeapSlackBytes : earlier * RandomContentPercent / 100 + RandomContentItems;
}

/// Plays the flow as the drivers do, ending each run at once: lost and tried again, or won, claimed and gone on.
class LevelLoads : public GameDriver, public ::testing::WithParamInterface<std::string> {
protected:
    void StartSmall(const std::string& name) {
        game = name;
        ASSERT_TRUE(engine::Window::Open({.width = ScreenWidth, .height = ScreenHeight, .mode = Mode()}));
        engine::Application::SetGameName(game);
        engine::Content::SetGame(game);
        engine::Host::StartFirstScene();
        Step();
    }

    /// Plays the waiting level to its end and back to the next wait.
    void LoadOnce(int load) {
        StartLevel();
        if (load % LoadsPerLevel == 0 && !WinsOnlyAtItsFinish(game)) {
            ASSERT_TRUE(TryWin()) << LevelName() << " could not be won";
            ClaimAndContinue();
        } else {
            ASSERT_TRUE(TryLose()) << LevelName() << " could not be lost";
            Retry();
        }
    }
};

// Levels differ, so each level is compared with itself: as it was on its first load after the caches filled, and on
// its last.
TEST_P(LevelLoads, CountsAndMemoryStayFlat) {
    StartSmall(GetParam());
    GiveConsent();
    const int loads = LoadCount();
    const int warm = std::max(1, loads / 10);
    std::map<std::string, std::pair<int, Census>> first, last;
    for (int load = 1; load <= loads; ++load) {
        LoadOnce(load);
        if (HasFatalFailure()) return;
        const Census now = Census::Take();
        if (std::getenv("OCTOLANE_CENSUS"))
            std::printf("%s load %d %s: %s\n", GetParam().c_str(), load, LevelName().c_str(), now.Describe().c_str());
        if (load <= warm) continue;
        first.try_emplace(LevelName(), load, now);
        last.insert_or_assign(LevelName(), std::pair{load, now});
    }
    int compared = 0;
    for (const auto& [level, early] : first) {
        const auto& late = last.at(level);
        if (late.first == early.first) continue;
        ++compared;
        const auto before = early.second.Figures(), after = late.second.Figures();
        for (size_t i = 0; i < before.size(); ++i) {
            const std::string& figure = before[i].first;
            if (after[i].second <= before[i].second + Slack(figure, before[i].second)) continue;
            ADD_FAILURE() << fmt::format("{}: {} grew from {} on load {} to {} on load {}", level, figure,
                                         before[i].second, early.first, after[i].second, late.first);
        }
    }
    EXPECT_GT(compared, 0) << "no level was loaded twice after the caches filled";
}

INSTANTIATE_TEST_SUITE_P(Games, LevelLoads, ::testing::ValuesIn(PlayableGames()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace octolane::testing
