#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "flow/counters/int_counter.h"
#include "games/sabrik/run/game.h"
#include "games/sabrik/run/game_run.h"
#include "games/sabrik/track/harvestable.h"
#include "games/sabrik/train/queueable_car.h"
#include "support/game_driver.h"

namespace octolane::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

/// Plays the mine train as a player does: holds to roll and drags toward the nearest gold or gem ahead.
class SabrikDriver : public GameDriver {
protected:
    static constexpr float Look = 4; ///< Units ahead in which the driver looks for ore.

    const engine::Transform& Train() const { return SBK_PlayerHeadCar::Instance()->headCar->GetTransform(); }

    /// The x of the nearest ore lying ahead, or the train's own when there is none.
    float AimFor() const {
        const Vector3 at = Train().Position();
        float best = std::numeric_limits<float>::max();
        float aim = at.x;
        std::vector<SBK_Ore*> ores;
        for (engine::Scene* scene : engine::World::LoadedScenes())
            for (const auto& root : scene->RootObjects())
                root->GetComponentsInChildren(ores);
        for (SBK_Ore* ore : ores) {
            const Vector3 p = ore->GetTransform().Position();
            if (!ore->trigger->Enabled() || p.z < at.z + 0.6f || p.z > at.z + Look) continue;
            if (p.z - at.z < best) best = p.z - at.z, aim = p.x;
        }
        return aim;
    }

    /// Holds from the first touch to the win, sliding the finger sideways toward the ore ahead.
    void RideToTheFinish() {
        constexpr float WorldPerViewport = 5.0f * 540.0f / 960.0f; ///< Strafe of a drag across the screen.
        HoldAndSlide([&] { return 0.5f * (AimFor() - Train().Position().x) / WorldPerViewport; });
    }

    int Coins() const {
        return engine::World::FindScene("Game")->Find("HUD/Coins")->GetComponent<IntCounter>()->Value();
    }
};

TEST_F(SabrikDriver, WinsEveryLevelAndBanksExactlyTwiceTheGoldAndGemsUnloaded) {
    Start("sabrik");
    GiveConsent();
    const char* names[] = {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5"};
    for (int level = 0; level < 5; ++level) {
        ASSERT_EQ(LevelName(), names[level]);
        ASSERT_EQ(LevelIndex(), level);
        Shoot("start");
        StartLevel();
        RideToTheFinish();
        ASSERT_TRUE(PlayUntilState(GameState::Won, 5)) << LevelName();
        const SBK_GameRun& run = *SBK_GameRun::Instance();
        ASSERT_TRUE(PlayUntil([&] { return run.goldPlusGemsCounter->Value() > 0; }, 20));
        const int earned = run.goldPlusGemsCounter->Value();
        EXPECT_EQ(earned, run.goldCounter->Value() + run.gemCounter->Value());
        EXPECT_GT(earned, 0) << "the driver brings ore home";
        Shoot("end");
        const int before = Coins();
        ClaimAndContinue(true);
        EXPECT_EQ(Coins(), before + 2 * earned);
    }
    EXPECT_EQ(LevelName(), "Level 3") << "the last three levels cycle";
}

} // namespace
} // namespace octolane::testing
