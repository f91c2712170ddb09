/*
 * Checks how queue cars and passengers join the convoy, using real levels. The fixture loads the
 * game scene, then a level, and finds the head car and its collision handler; the tests pass
 * triggers straight to that handler, so no driving is needed to reach them. Cars form a singly
 * linked list from the head car through nextQueueCar, and each one replays the head's recorded
 * trail from further back. Joining needs the playing state, so most tests start the level before
 * touching anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "flow/levels/plain_level_flow.h"
#include "flow/state/game_state_machine.h"
#include "games/dribbet/convoy_car.h"
#include "games/dribbet/head_car_collision_handler.h"
#include "games/dribbet/passenger.h"
#include "support/engine_test.h"
#include "tracks/ghosts/follow_ghost_record.h"
#include "tracks/ghosts/ghost_recorder_based_on_distance.h"

namespace octolane::testing {
namespace {

/// A level of the convoy game from its own content, waiting for its first touch; cars and passengers are handed to
/// the head car as its trigger would hand them.
class DribbetConvoy : public engine::testing::EngineTest {
protected:
    // The content root and game name are set before the scene is loaded from them, and one step
    // runs before a test asks for a level.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Content::SetRoot(std::filesystem::path(OCTOLANE_SOURCE_DIR) / "content");
        engine::Content::SetGame("dribbet");
        ASSERT_NE(engine::SceneLoading::LoadNow("Game"), nullptr);
        Step();
    }

    /// Loads the level and starts play as its first touch would.
    void StartLevel(int index) {
        LoadLevel(index);
        GameStateMachine::Instance()->SetStartPlaying();
    }

    // Leaves the level loaded but not playing. The head car and handler are looked up once loading
    // has ended, since they have to be those of the level just loaded.
    void LoadLevel(int index) {
        PlainLevelFlow& flow = *PlainLevelFlow::Instance();
        flow.SetLevelIndex(index);
        flow.LoadAndStart();
        ASSERT_TRUE(StepUntil([&] { return !flow.IsLoading(); }, 900));
        headCar = engine::World::FindObjectOfType<DBT_PlayerHeadCar>();
        handler = headCar->GetComponentInChildren<DBT_PlayerHeadCarCollisionHandler>();
    }

    // Gathers across the root objects of each loaded scene, relying on GetComponentsInChildren to
    // add to the list it is given.
    template <class T>
    std::vector<T*> InLevel() {
        std::vector<T*> found;
        for (engine::Scene* scene : engine::World::LoadedScenes())
            for (const auto& root : scene->RootObjects())
                root->GetComponentsInChildren(found);
        return found;
    }

    // Bypasses physics, so even a disabled trigger reaches the handler; the handler itself has to
    // turn down a repeated touch.
    void Touch(const engine::Collider& trigger) { handler->OnTriggerEnter(const_cast<engine::Collider&>(trigger)); }

    DBT_PlayerHeadCar* headCar = nullptr;
    DBT_PlayerHeadCarCollisionHandler* handler = nullptr;
};

TEST_F(DribbetConvoy, CarsHookOnAtTheEndTwoUnitsApartAlongTheTrail) {
    StartLevel(2);
    std::vector<DBT_QueueCar*> cars = InLevel<DBT_QueueCar>();
    ASSERT_GE(cars.size(), 3u);
    for (int k = 0; k < 3; ++k)
        Touch(*cars[k]->trigger);
    Touch(*cars[0]->trigger);
    // Positions on the trail run from 0 at its oldest end to 1 at the head. With a length of 10
    // the first car sits at (10 - 2) / 10 = 0.8 and its steering point, half a unit further on, at
    // 0.85.
    const float length = headCar->ghostRecorder->RecordedLength();
    const DBT_BaseQueueableCar* car = headCar;
    for (int k = 0; k < 3; ++k) {
        car = car->nextQueueCar.Get();
        ASSERT_EQ(car, cars[k]) << "cars join at the end, in the order touched";
        EXPECT_FLOAT_EQ(cars[k]->physicFollowingGhostRecord->normalizedPositionOnRecord,
                        (length - 2.0f * float(k + 1)) / length);
        EXPECT_FLOAT_EQ(cars[k]->steeringFollowingGhostRecord->normalizedPositionOnRecord,
                        (length - 2.0f * float(k + 1) + 0.5f) / length);
        EXPECT_FALSE(cars[k]->trigger->Enabled());
    }
    EXPECT_EQ(car->nextQueueCar.Get(), nullptr) << "a hooked car is not hooked again";
    // The trail must hold 2 units for each car in the level plus the half unit of steering lead:
    // three cars need 6.5.
    EXPECT_GE(length, 2.0f * float(cars.size()) + 0.5f) << "the trail reaches the last car of the longest convoy";
}

TEST_F(DribbetConvoy, PassengersFillTheSeatsInOrderAndWaitWhenEverySeatIsTaken) {
    StartLevel(2);
    std::vector<DBT_QueueCar*> cars = InLevel<DBT_QueueCar>();
    std::vector<DBT_Passenger*> passengers = InLevel<DBT_Passenger>();
    ASSERT_GE(passengers.size(), 5u);
    // This passenger stays unseated and is touched again in the loop below, where it gets the
    // first seat.
    Touch(*passengers[0]->trigger);
    EXPECT_TRUE(passengers[0]->trigger->Enabled()) << "with no car to sit in, the passenger waits";

    Touch(*cars[0]->trigger);
    Touch(*cars[1]->trigger);
    for (int k = 0; k < 5; ++k)
        Touch(*passengers[k]->trigger);
    // Seats are the children of loadSlots in order, and the front car fills before the next one.
    const engine::Transform* seats[] = {&cars[0]->loadSlots->GetChild(0), &cars[0]->loadSlots->GetChild(1),
                                        &cars[1]->loadSlots->GetChild(0), &cars[1]->loadSlots->GetChild(1)};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(passengers[k]->GetTransform().Parent(), seats[k]) << "passenger " << k;
        EXPECT_EQ(passengers[k]->GetTransform().LocalPosition(), engine::Vector3::Zero());
        EXPECT_FALSE(passengers[k]->trigger->Enabled());
    }
    EXPECT_TRUE(passengers[4]->trigger->Enabled()) << "every seat is taken";
    EXPECT_FALSE(cars[1]->HaveFreeSpace());
}

TEST_F(DribbetConvoy, TheConvoyKeepsItsSpacingFrameByFrameThroughALaneChange) {
    StartLevel(0);
    std::vector<DBT_QueueCar*> cars = InLevel<DBT_QueueCar>();
    for (DBT_QueueCar* car : cars)
        Touch(*car->trigger);
    // Measures the Body child, not the car's root, so the spacing is that of the part the test
    // treats as shown.
    auto shown = [&](const engine::Component& car) { return car.GetTransform().Find("Body")->Position(); };
    PointerDown({270, 300});
    // Lets the convoy run for a while before measuring, so the start does not count as jitter.
    Step(60);
    std::vector<float> previous;
    float worst = 0, shortest = 99, longest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // The first 20 measured frames run straight; the sideways drag then tests the spacing
        // through the turn.
        if (frame == 20) engine::InputFeed::PointerMoved({400, 300});
        Step();
        std::vector<float> gaps;
        // Each gap is to the car directly ahead, beginning at the head, which holds because the
        // cars were hooked on in list order.
        engine::Vector3 ahead = shown(*headCar);
        for (DBT_QueueCar* car : cars) {
            const engine::Vector3 at = shown(*car);
            gaps.push_back(engine::Vector3::Distance(ahead, at));
            ahead = at;
        }
        for (size_t k = 0; k < gaps.size(); ++k) {
            shortest = std::min(shortest, gaps[k]);
            longest = std::max(longest, gaps[k]);
            // The first frame has no earlier gaps to compare with, so it counts toward the limits
            // alone.
            if (!previous.empty()) worst = std::max(worst, std::abs(gaps[k] - previous[k]));
        }
        previous = gaps;
    }
    PointerUp({400, 300});
    EXPECT_GT(shortest, 1.8f) << "no car runs into the one ahead";
    EXPECT_LT(longest, 2.2f) << "no gap opens";
    EXPECT_LT(worst, 0.03f) << "the spacing does not jitter from frame to frame";
}

// The same touch is made before and after play starts, so the state is the one thing that can
// explain the different result.
TEST_F(DribbetConvoy, NothingHooksOnWhileTheLevelIsBuilt) {
    LoadLevel(0);
    DBT_QueueCar& car = *InLevel<DBT_QueueCar>().at(0);
    Touch(*car.trigger);
    EXPECT_FALSE(headCar->nextQueueCar);
    GameStateMachine::Instance()->SetStartPlaying();
    Touch(*car.trigger);
    EXPECT_EQ(headCar->nextQueueCar.Get(), &car);
}

TEST_F(DribbetConvoy, TheHeadCarSeatsNobody) {
    StartLevel(0);
    EXPECT_FALSE(headCar->HaveFreeSpace());
    EXPECT_THROW(
        {
            try {
                headCar->TakeLoadAboard(*InLevel<DBT_Passenger>().at(0));
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "Head car can't take passengers !");
                // Thrown again after the message check, because EXPECT_THROW has to see the
                // exception leave the block.
                throw;
            }
        },
        std::logic_error);
}

} // namespace
} // namespace octolane::testing
