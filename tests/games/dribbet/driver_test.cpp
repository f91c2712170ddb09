/*
 * Plays the convoy game from start to finish through pointer input, as an end-to-end check that
 * its levels can be won. On each look the driver picks an x to aim for, turns the error into a
 * small finger movement, and lets the game run one step. The test first drives off the road and
 * retries, then wins the three levels in turn, checking after each that passengers sit from the
 * front of the convoy back.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "games/dribbet/convoy_car.h"
#include "games/dribbet/passenger.h"
#include "support/game_driver.h"
#include "tracks/building/track_block.h"

namespace octolane::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

/// Plays the convoy game as a player does: holds to drive and drags toward the next car or passenger, keeping to the
/// middle lane on a causeway.
class DribbetDriver : public GameDriver {
protected:
    static constexpr float Look = 7; ///< Units ahead in which the driver looks.
    static constexpr double LooksPerSecond = 30;

    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (engine::Scene* scene : engine::World::LoadedScenes())
            for (const auto& root : scene->RootObjects())
                root->GetComponentsInChildren(found);
        return found;
    }

    const engine::Transform& Head() const { return Find<DBT_PlayerHeadCar>()->GetTransform(); }

    // The stretch is widened by 3 units before the block and 1 after it: a bridge from z 20 to 30
    // counts between 17 and 31.
    bool OnACauseway(float z) const {
        for (TrackBlock* block : All<TrackBlock>())
            if (block->Object().Name() == "Bridge" && z > block->Start()->Position().z - 3 &&
                z < block->End()->Position().z + 1)
                return true;
        return false;
    }

    // The middle lane comes first, also when a causeway begins 3 units further on, so the car is
    // centred before it gets there. Otherwise the nearest enabled trigger between 1 and 7 units
    // ahead sets the aim, and with none the car keeps its present x.
    float AimFor() const {
        const Vector3 at = Head().Position();
        if (OnACauseway(at.z) || OnACauseway(at.z + 3)) return 0;
        float best = std::numeric_limits<float>::max();
        float aim = at.x;
        auto consider = [&](const engine::Collider& trigger) {
            const Vector3 p = trigger.GetTransform().Position();
            if (!trigger.Enabled() || p.z < at.z + 1 || p.z > at.z + Look || p.z - at.z >= best) return;
            best = p.z - at.z;
            aim = p.x;
        };
        // Passengers are worth steering for only while a queued car has a free seat.
        const bool seatFree = Find<DBT_PlayerHeadCar>()->GetFirstQueuedCarHavingSpace();
        for (DBT_QueueCar* car : All<DBT_QueueCar>())
            consider(*car->trigger);
        if (seatFree)
            for (DBT_Passenger* passenger : All<DBT_Passenger>())
                consider(*passenger->trigger);
        return aim;
    }

    /// Holds until the run ends, sliding the finger toward where the driver aims, or off to the right.
    void Drive(bool intoTheWater = false) {
        Vector2 finger{0.5f, 0.3f};
        Press(finger);
        constexpr float WorldPerViewport = 9.0f * 540.0f / 960.0f;
        // Gives up after 3600 looks, 120 seconds of play, so a run that never ends cannot hang the
        // test.
        for (int look = 0; State() == GameState::Playing && look < LooksPerSecond * 120; ++look) {
            const float error = intoTheWater ? 2 : AimFor() - Head().Position().x;
            // The clamp and the half limit the finger to 0.015 of the view per look. An error of 2
            // units is 2 / 5.0625 = 0.395, so it moves at that full rate.
            const float step = engine::Mathf::Clamp(error / WorldPerViewport, -0.03f, 0.03f) * 0.5f;
            // Near the edge of the view the finger lifts for one step and presses again in the
            // middle, so the drag can carry on in the same direction.
            if (finger.x + step < 0.05f || finger.x + step > 0.95f) {
                Release();
                Step(1, LooksPerSecond);
                finger.x = 0.5f;
                Press(finger);
            }
            finger.x += step;
            MoveTo(finger);
            Step(1, LooksPerSecond);
        }
        Release();
    }

    /// Whether the seats are taken from the front of the convoy back, with no free seat before a taken one.
    bool SeatedInOrder(int& seated) const {
        seated = 0;
        bool freeBefore = false;
        for (const DBT_BaseQueueableCar* car = Find<DBT_PlayerHeadCar>()->nextQueueCar.Get(); car;
             car = car->nextQueueCar.Get()) {
            // The walk begins behind the head car, so each car it meets is a queue car and the
            // cast holds.
            const auto& queueCar = static_cast<const DBT_QueueCar&>(*car);
            // Tested before this car's own free seats are noted, so a half-full car passes, but a
            // passenger in any car behind it fails.
            if (!queueCar.Load().empty() && freeBefore) return false;
            seated += static_cast<int>(queueCar.Load().size());
            freeBefore = freeBefore || queueCar.HaveFreeSpace();
        }
        return true;
    }
};

TEST_F(DribbetDriver, SinksOffTheRoadThenWinsEveryLevelWithTheSeatsFilledInOrder) {
    Start("dribbet");
    GiveConsent();
    StartLevel();
    Drive(true);
    Shoot("sinking");
    Retry();
    const char* names[] = {"Level 1", "Level 2", "Level 3"};
    for (int level = 0; level < 3; ++level) {
        ASSERT_EQ(LevelName(), names[level]);
        Shoot("start");
        StartLevel();
        Drive();
        ASSERT_EQ(State(), GameState::Won) << LevelName() << " head at " << Head().Position().x << " "
                                           << Head().Position().y << " " << Head().Position().z;
        int seated = 0;
        EXPECT_TRUE(SeatedInOrder(seated));
        EXPECT_GT(seated, 1) << LevelName();
        Shoot("end");
        // The Next button appears some time after the win, so the tap waits for it to become
        // active.
        ASSERT_TRUE(PlayUntil(
            [&] {
                engine::SceneObject* next = engine::World::FindScene("Game")->Find("Level Complete Overlay/Panel/Next");
                return next && next->ActiveInHierarchy();
            },
            20));
        Play(0.3);
        TapAt({0.5f, 0.5f});
        ASSERT_TRUE(PlayUntilState(GameState::Waiting, 30));
    }
    EXPECT_EQ(LevelName(), "Level 3") << "the last level cycles";
}

} // namespace
} // namespace octolane::testing
