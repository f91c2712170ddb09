#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/content/content.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "flow/state/game_state_machine.h"
#include "games/mirlow/city/crossroad.h"
#include "games/mirlow/city/traffic_vehicle_controller.h"
#include "games/mirlow/fare/game_state_machine.h"
#include "games/mirlow/fare/potential_spot.h"
#include "games/mirlow/level_flow.h"
#include "games/mirlow/taxi/player_car.h"
#include "physics/vehicles/arcade_vehicle_controller.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::Vector3;

/// How far the taxi may stand from the middle of a spot's zone, or from its spawn point when the fare begins.
constexpr float TaxiSlack = 3.0f;

constexpr int FramesPerSecond = 30;     ///< Frames a game second of traffic: physics steps as often whatever the rate.
constexpr float RoadHalfWidth = 3.5f;   ///< Units from a road's centre line to its kerb.
constexpr float StuckSeconds = 6.0f;    ///< Longer than any car needs to move a unit, however it turns.
constexpr float StuckDistance = 1.0f;   ///< Units that a car must have moved within StuckSeconds.
constexpr float OverlapDistance = 1.5f; ///< Centres nearer than this mean one car has gone into another.
constexpr float GroundSlack = 0.6f;     ///< Units that a car's body may rise off the road, bumping another.

/// Game minutes of traffic in each city: OCTOLANE_TRAFFIC_MINUTES, one by default so that the quick check stays quick.
int TrafficMinutes() {
    const char* text = std::getenv("OCTOLANE_TRAFFIC_MINUTES");
    int minutes = text ? std::atoi(text) : 0;
    return minutes > 0 ? minutes : 1;
}

float DistanceToSegment(Vector3 point, Vector3 from, Vector3 to) {
    Vector3 along = to - from;
    float t = std::clamp(Vector3::Dot(point - from, along) / along.SqrMagnitude(), 0.0f, 1.0f);
    return Vector3::Distance(point, from + along * t);
}

/// A city's roads as the segments between linked crossroads, on the ground plane.
struct RoadMap {
    std::vector<std::pair<Vector3, Vector3>> roads;

    static RoadMap Of(const std::vector<MRW_Crossroad*>& crossroads) {
        RoadMap map;
        auto flat = [](Vector3 p) { return Vector3{p.x, 0, p.z}; };
        for (MRW_Crossroad* crossroad : crossroads)
            for (const auto& neighbour : crossroad->connectedCrossroads)
                if (neighbour)
                    map.roads.emplace_back(flat(crossroad->GetTransform().Position()),
                                           flat(neighbour->GetTransform().Position()));
        return map;
    }

    bool OnRoad(Vector3 position) const {
        Vector3 flat{position.x, 0, position.z};
        return std::ranges::any_of(
            roads, [&](const auto& road) { return DistanceToSegment(flat, road.first, road.second) <= RoadHalfWidth; });
    }
};

/// One traffic car's record: where it last made headway, and when.
struct Watch {
    MRW_TrafficVehicleController* car;
    Vector3 anchor;
    int anchorFrame = 0;
};

Vector3 TrafficPosition(const MRW_TrafficVehicleController& car) { return car.controller->rigidbody->Position(); }

/// Each of Mirlow's cities, loaded through its flow under "Game" and waiting for the first touch; its traffic runs.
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

TEST_P(MirlowLevel, CarsKeepToTheRoadsWithoutStickingOrGoingThroughEachOther) {
    // The taxi is the player's: a car that runs into it while it stands in a lane is play, not traffic.
    MRW_PlayerCar::Instance()->Object().SetActive(false);
    RoadMap map = RoadMap::Of(engine::World::FindObjectsOfType<MRW_Crossroad>());
    ASSERT_FALSE(map.roads.empty());
    std::vector<Watch> watches;
    for (MRW_TrafficVehicleController* car : engine::World::FindObjectsOfType<MRW_TrafficVehicleController>())
        watches.push_back({car, TrafficPosition(*car)});
    ASSERT_GE(watches.size(), 2u);
    float groundY = TrafficPosition(*watches.front().car).y;

    int frames = TrafficMinutes() * 60 * FramesPerSecond;
    int stuckFrames = static_cast<int>(StuckSeconds * FramesPerSecond);
    for (int frame = 1; frame <= frames; ++frame) {
        Step(1, FramesPerSecond);
        for (size_t i = 0; i < watches.size(); ++i) {
            Watch& watch = watches[i];
            Vector3 at = TrafficPosition(*watch.car);
            float second = static_cast<float>(frame) / FramesPerSecond;
            ASSERT_TRUE(map.OnRoad(at)) << watch.car->Object().Path() << " off the road at " << at.x << ", " << at.z
                                        << " after " << second << " s";
            ASSERT_LT(std::abs(at.y - groundY), GroundSlack)
                << watch.car->Object().Path() << " left the ground after " << second << " s";
            if (Vector3::Distance(at, watch.anchor) >= StuckDistance) {
                watch.anchor = at;
                watch.anchorFrame = frame;
            }
            ASSERT_LT(frame - watch.anchorFrame, stuckFrames)
                << watch.car->Object().Path() << " stuck at " << at.x << ", " << at.z << " after " << second << " s";
            for (size_t j = i + 1; j < watches.size(); ++j) {
                Vector3 other = TrafficPosition(*watches[j].car);
                ASSERT_GT(Vector3::Distance(at, other), OverlapDistance)
                    << watch.car->Object().Path() << " went into " << watches[j].car->Object().Path() << " at " << at.x
                    << ", " << at.z << " after " << second << " s";
            }
        }
    }
}

// What cuts a street (road works, a canal, a block) stands on no link between crossroads, so that neither traffic nor
// a route drives into it; and every crossroad still leads on two ways at least, so that no car has to turn back.
TEST_P(MirlowLevel, WhatCutsAStreetStandsOnNoLinkAndLeavesNoDeadEnd) {
    std::vector<MRW_Crossroad*> crossroads = engine::World::FindObjectsOfType<MRW_Crossroad>();
    RoadMap map = RoadMap::Of(crossroads);
    for (MRW_BuildingTrigger* cut : engine::World::FindObjectsOfType<MRW_BuildingTrigger>()) {
        Vector3 at = cut->GetTransform().Position();
        EXPECT_FALSE(map.OnRoad(at)) << cut->Object().Path() << " at " << at.x << ", " << at.z
                                     << " stands on a road that the crossroads link through it";
    }
    for (MRW_Crossroad* crossroad : crossroads) {
        auto ways = std::ranges::count_if(crossroad->connectedCrossroads, [](const auto& next) { return bool(next); });
        Vector3 at = crossroad->GetTransform().Position();
        EXPECT_GE(ways, 2) << "a dead end at " << at.x << ", " << at.z;
    }
}

INSTANTIATE_TEST_SUITE_P(Cities, MirlowLevel, ::testing::Range(0, 5));

} // namespace
} // namespace octolane
