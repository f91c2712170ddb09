#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

/// Drawn, the heap holds the software GL driver's too. With its rasteriser on threads of its own, what the driver
/// has in use depends on how those threads race the frames: over 200 loads it rose by 15 to 25 MB, in steps that
/// came at other loads on each run, while every count held and the undrawn heap stayed within 0.1 MB. On the
/// drawing thread alone, it is the same for the same frames, so the heap tells the program's leaks again. A value
/// already set is kept.
void RasteriseOnTheDrawingThread() { ::setenv("LP_NUM_THREADS", "0", 0); }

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
        if (Mode() == engine::WindowMode::Offscreen) RasteriseOnTheDrawingThread();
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

/// A level's figures on one load each: the load's number and its census.
using Samples = std::vector<std::pair<int, Census>>;

/// Loads compared at each end of a level's samples: the allocator keeps a high-water mark for a while after a busy
/// load, so one sample alone can fail the check, or hide a leak, on the heap it happened to catch.
constexpr size_t SamplesPerEnd = 3;

/// The least of each figure over the samples, and the load that gave it.
std::vector<std::pair<int64_t, int>> Least(Samples::const_iterator from, Samples::const_iterator to) {
    std::vector<std::pair<int64_t, int>> least;
    for (auto sample = from; sample != to; ++sample) {
        const auto figures = sample->second.Figures();
        least.resize(figures.size(), {INT64_MAX, 0});
        for (size_t i = 0; i < figures.size(); ++i)
            if (figures[i].second < least[i].first) least[i] = {figures[i].second, sample->first};
    }
    return least;
}

// Levels differ, so each level is compared with itself: as it was on its first loads after the caches filled, and on
// its last.
TEST_P(LevelLoads, CountsAndMemoryStayFlat) {
    StartSmall(GetParam());
    GiveConsent();
    const int loads = LoadCount();
    const int warm = std::max(1, loads / 10);
    std::map<std::string, Samples> samples;
    for (int load = 1; load <= loads; ++load) {
        LoadOnce(load);
        if (HasFatalFailure()) return;
        const Census now = Census::Take();
        if (std::getenv("OCTOLANE_CENSUS"))
            std::printf("%s load %d %s: %s\n", GetParam().c_str(), load, LevelName().c_str(), now.Describe().c_str());
        if (load > warm) samples[LevelName()].emplace_back(load, now);
    }
    int compared = 0;
    const auto names = Census{}.Figures();
    for (const auto& [level, taken] : samples) {
        const size_t perEnd = std::min(SamplesPerEnd, taken.size() / 2);
        if (perEnd == 0) continue;
        ++compared;
        const auto before = Least(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(perEnd));
        const auto after = Least(taken.end() - static_cast<std::ptrdiff_t>(perEnd), taken.end());
        for (size_t i = 0; i < names.size(); ++i) {
            const std::string& figure = names[i].first;
            if (after[i].first <= before[i].first + Slack(figure, before[i].first)) continue;
            ADD_FAILURE() << fmt::format("{}: {} grew from {} at least (load {}) to {} at least (load {})", level,
                                         figure, before[i].first, before[i].second, after[i].first, after[i].second);
        }
    }
    EXPECT_GT(compared, 0) << "no level was loaded twice after the caches filled";
}

INSTANTIATE_TEST_SUITE_P(Games, LevelLoads, ::testing::ValuesIn(PlayableGames()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace octolane::testing
