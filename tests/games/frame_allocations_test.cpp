#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "engine/platform/preference_store.h"
#include "flow/levels/level_flow.h"
#include "flow/project/game_project.h"
#include "support/allocation_counter.h"
#include "support/busiest_levels.h"
#include "support/game_driver.h"
#include "support/plain_driving.h"

namespace octolane::testing {
namespace {

constexpr double WarmUpSeconds = 1; ///< Of play before counting: pools and lists find their size.
constexpr int CountedFrames = 300;
constexpr int FewestCountedFrames = 120; ///< A run that ends sooner says too little.

/// Games whose frames are known to allocate while their fault is mended, with what allocates: their figures are
/// printed, not failed, so that the others stay checked meanwhile. None is left; a listed game that reaches zero
/// fails, so that the list stays true.
const std::map<std::string, std::string> KnownToAllocate = {};

/// Plays a game's busiest level by the plain driving policy of the benchmarks.
class FrameAllocations : public GameDriver, public ::testing::WithParamInterface<std::string> {
protected:
    void Steer() { MoveTo(PlainDriving::Finger(static_cast<double>(steered++) / FramesPerSecond)); }

    long long steered = 0;
};

TEST_P(FrameAllocations, FramesOfPlainDrivingAllocateNothing) {
    Start(GetParam());
    GiveConsent();
    engine::PreferenceStore::SetInt(GameProject::GetPreferencePath(LevelFlowNames::LevelIndexKey),
                                    BusiestLevelIndex(game));
    Reopen();
    StartLevel();
    Press(PlainDriving::Thumb);
    for (int frame = static_cast<int>(WarmUpSeconds * FramesPerSecond); frame > 0; --frame) {
        Steer();
        Step(1, FramesPerSecond);
    }
    int64_t allocations = 0;
    int counted = 0;
    for (; counted < CountedFrames && State() == GameState::Playing; ++counted) {
        Steer();
        engine::testing::CountedAllocations frame;
        Step(1, FramesPerSecond);
        allocations += frame.Count();
    }
    Release();
    ASSERT_GE(counted, FewestCountedFrames) << LevelName() << " ended before enough frames were counted";
    if (auto known = KnownToAllocate.find(game); known != KnownToAllocate.end()) {
        EXPECT_GT(allocations, 0) << game << " allocates nothing now: take it off the list";
        std::printf("%s: %lld allocations over %d frames of %s (%s)\n", game.c_str(),
                    static_cast<long long>(allocations), counted, LevelName().c_str(), known->second.c_str());
        return;
    }
    EXPECT_EQ(allocations, 0) << "over " << counted << " frames of " << LevelName();
}

INSTANTIATE_TEST_SUITE_P(Games, FrameAllocations, ::testing::ValuesIn(PlayableGames()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace octolane::testing
