#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "flow/counters/persistent_int_counter.h"
#include "flow/sequences/claim_reward_sequence.h"
#include "flow/state/run_end.h"
#include "reliability/census.h"
#include "support/game_driver.h"

namespace octolane::testing {
namespace {

constexpr int RunEarnings = 7; ///< Coins of a run that earned none, so that the claim pays something.
constexpr double ClaimSeconds = 20;

/// A player who claims a reward and whose program is told to end (SIGTERM) in the next breath: the host stops its
/// frames at once and quits, and the reward must be there on the next launch.
class QuitAfterClaim : public GameDriver, public ::testing::WithParamInterface<std::string> {
protected:
    /// The counter, found among all objects, active or not, by the name it is kept under.
    static PersistentIntCounter* Counter(const std::string& name) {
        for (PersistentIntCounter* counter : engine::World::FindObjectsOfType<PersistentIntCounter>(true))
            if (counter->counterName == name) return counter;
        return nullptr;
    }

    static ClaimRewardSequence* Sequence() {
        auto found = engine::World::FindObjectsOfType<ClaimRewardSequence>(true);
        return found.empty() ? nullptr : found.front();
    }
};

TEST_P(QuitAfterClaim, TheRewardIsKept) {
    Start(GetParam());
    GiveConsent();
    StartLevel();
    ClaimRewardSequence* sequence = Sequence();
    ASSERT_NE(sequence, nullptr);
    ASSERT_TRUE(sequence->gameRunCounter && sequence->totalCounter) << "the claim pays from no counter into none";
    auto* total = dynamic_cast<PersistentIntCounter*>(sequence->totalCounter.Get());
    ASSERT_NE(total, nullptr) << "the total of the claim is not kept across launches";
    const std::string name = total->counterName;
    const int before = total->Value();

    ASSERT_TRUE(TryWin());
    const std::string claim = "Level Complete Overlay/Panel/Reward/Claim X2";
    ASSERT_TRUE(PlayUntil([&] { return sequence->State() == ClaimState::Waiting; }, ClaimSeconds));
    Play(0.5);
    if (sequence->gameRunCounter->Value() == 0) sequence->gameRunCounter->SetValue(RunEarnings);
    const int earned = sequence->gameRunCounter->Value();
    TapOn(claim);
    ASSERT_EQ(sequence->State(), ClaimState::Started);

    Reopen(); // what the host does on SIGTERM: no further frame, then quit, teardown and a new launch
    ASSERT_TRUE(PlayUntilState(GameState::Waiting));
    PersistentIntCounter* kept = Counter(name);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Value(), before + 2 * earned) << "the claimed reward was lost by quitting";
}

/// The games whose levels pay a reward: those that do not use the shell's win overlay without a claim.
std::vector<std::string> GamesThatPay() {
    std::vector<std::string> games;
    for (const std::string& game : PlayableGames()) {
        std::ifstream scene(engine::Content::Root() / "games" / game / "scenes" / "Game.yaml");
        std::string text((std::istreambuf_iterator<char>(scene)), std::istreambuf_iterator<char>());
        if (text.find("shell/level-complete-unpaid") == std::string::npos) games.push_back(game);
    }
    return games;
}

INSTANTIATE_TEST_SUITE_P(Games, QuitAfterClaim, ::testing::ValuesIn(GamesThatPay()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace octolane::testing
