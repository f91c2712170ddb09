#include <gtest/gtest.h>

#include <vector>

#include "engine/content/content.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "flow/state/game_state_machine.h"
#include "games/mirlow/game_state_machine.h"
#include "games/mirlow/level_flow.h"
#include "games/mirlow/player_car.h"
#include "games/mirlow/potential_spot.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::Vector3;

/// How far the taxi may stand from the middle of a spot's zone, or from its spawn point when the fare begins.
constexpr float TaxiSlack = 3.0f;

/// Each of Mirlow's cities, loaded through its flow under "Game" and waiting for the first touch.
class MirlowLevel : public engine::testing::EngineTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::Window::Open({.width = 540, .height = 960, .mode = engine::WindowMode::NoGraphics}));
        engine::Content::SetGame("mirlow");
        ASSERT_NE(engine::SceneLoading::LoadNow("Game"), nullptr);
        Step();
        MRW_LevelFlow& flow = *engine::World::FindObjectOfType<MRW_LevelFlow>();
        flow.SetLevelIndex(GetParam());
        flow.LoadAndStart();
        ASSERT_TRUE(StepUntil([&] { return !flow.IsLoading(); }, 900));
        Step();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Window::Close();
    }

    std::vector<MRW_PotentialSpot*> SpotsWithin(Vector3 from, float nearest, float farthest) {
        std::vector<MRW_PotentialSpot*> found;
        for (const auto& spot : MRW_GameStateMachine::Instance()->potentialSpots) {
            float distance = Vector3::Distance(spot->GetTransform().Position(), from);
            if (distance >= nearest && distance <= farthest) found.push_back(spot.Get());
        }
        return found;
    }
};

TEST_P(MirlowLevel, EverySpotIsSeenAndEveryFareFindsASpotInRangeWhereverItBegins) {
    ASSERT_EQ(GameStateMachine::Instance()->State(), GameState::Waiting);
    ASSERT_TRUE(MRW_PlayerCar::Instance());
    std::vector<MRW_PotentialSpot*> all = engine::World::FindObjectsOfType<MRW_PotentialSpot>(true);
    EXPECT_EQ(MRW_GameStateMachine::Instance()->potentialSpots.size(), all.size())
        << "a spot that a building hides from the camera is a spot the level did not mean";

    Vector3 taxi = MRW_PlayerCar::Instance()->graphic->Position();
    std::vector<MRW_PotentialSpot*> pickups = SpotsWithin(taxi, 20 - TaxiSlack, 40 + TaxiSlack);
    EXPECT_FALSE(SpotsWithin(taxi, 20 + TaxiSlack, 40 - TaxiSlack).empty()) << "no client within reach of the start";
    for (MRW_PotentialSpot* pickup : pickups) {
        Vector3 at = pickup->GetTransform().Position();
        int destinations = 0;
        for (MRW_PotentialSpot* spot : SpotsWithin(at, 30 + TaxiSlack, 50 - TaxiSlack))
            destinations += spot != pickup;
        EXPECT_GT(destinations, 0) << "no destination from the spot at " << at.x << ", " << at.z;
    }
}

INSTANTIATE_TEST_SUITE_P(Cities, MirlowLevel, ::testing::Range(0, 5));

} // namespace
} // namespace octolane
