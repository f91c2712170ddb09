/*
 * Builds the five levels and compares each with a plan of its ore and wagons. It also checks that
 * the track blocks join end to end and that the recorded trail is long enough for a train that has
 * picked up every wagon.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "games/sabrik/track/harvestable.h"
#include "games/sabrik/track/pre_ending_bonuses_track_block.h"
#include "games/sabrik/train/queue_car.h"
#include "sabrik_fixture.h"
#include "tracks/building/track.h"
#include "tracks/ghosts/ghost_recorder_based_on_distance.h"

namespace octolane::testing {
namespace {

// What one level should hold once built; bonusWagons counts only those left switched on.
struct LevelPlan {
    int index;
    int ores;
    int waitingWagons;
    int bonusWagons;
};

class SabrikLevels : public SabrikTest, public ::testing::WithParamInterface<LevelPlan> {};

TEST_P(SabrikLevels, BuildsAChainedTrackWithTheBonusWagonsItsOreNeedsAndATrailForTheWholeTrain) {
    const LevelPlan plan = GetParam();
    StartLevel(plan.index);
    const engine::Transform& track = InLevel<Track>().at(0)->GetTransform();
    // Starts at the second child, since each block is compared with the one before it.
    for (int k = 1; k < track.ChildCount(); ++k) {
        const ITrackBlock& before = *track.GetChild(k - 1).Object().GetComponent<ITrackBlock>();
        const ITrackBlock& block = *track.GetChild(k).Object().GetComponent<ITrackBlock>();
        EXPECT_EQ(block.Start()->Position(), before.End()->Position()) << "block " << k;
    }
    int waiting = 0, bonus = 0;
    for (SBK_QueueCar* wagon : InLevel<SBK_QueueCar>()) {
        // The search also returns switched-off wagons, such as bonus wagons the level does not
        // need.
        if (!wagon->Object().ActiveInHierarchy()) continue;
        ++(wagon->GetComponentInParent<SBK_PreEndingBonusesTrackBlock>() ? bonus : waiting);
    }
    EXPECT_EQ(static_cast<int>(InLevel<SBK_Ore>().size()), plan.ores);
    EXPECT_EQ(waiting, plan.waitingWagons);
    EXPECT_EQ(bonus, plan.bonusWagons);

    const int longestTrain = waiting + bonus;
    // Where the last wagon steers from, measured back along the trail: with 3 waiting and 1 bonus
    // wagon, that is 4 spacings plus the first offset and the lead. The trail must reach one
    // spacing further.
    const float steeringPoint = SBK_QueueCar::QueueCarSpacingLength * float(longestTrain) +
                                HeadCar().firstFollowingPositionOffset + SBK_QueueCar::SteeringLead;
    EXPECT_GE(HeadCar().ghostRecorder->RecordedLength(), steeringPoint + SBK_QueueCar::QueueCarSpacingLength)
        << "the last wagon's body needs trail behind its place";
}

// The bonus counts follow from 12 ores in the head car and 16 a wagon: 49 ores against 28 leave
// 21, so 2 wagons, and 72 against 60 leave 12, so 1.
INSTANTIATE_TEST_SUITE_P(EveryLevel, SabrikLevels,
                         ::testing::Values(LevelPlan{0, 24, 1, 0}, LevelPlan{1, 34, 1, 1}, LevelPlan{2, 49, 1, 2},
                                           LevelPlan{3, 47, 2, 1}, LevelPlan{4, 72, 3, 1}),
                         [](const auto& info) { return fmt::format("Level{}", info.param.index + 1); });

} // namespace
} // namespace octolane::testing
