/*
 * Checks how many bonus wagons a track needs for its ore, first as plain arithmetic and then on a
 * small built track. The block's PostBuild weighs the ore below its sibling blocks against the
 * room in the train and switches on as many of its own wagons as the rest needs.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "games/sabrik/track/harvestable.h"
#include "games/sabrik/track/pre_ending_bonuses_track_block.h"
#include "games/sabrik/train/queue_car.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::SceneObject;

TEST(SabrikBonusRule, CoversTheDeficitOfAHeadCarOf12AndWagonsOf16) {
    struct Case {
        int before, wagons, after, bonus;
    };
    // Room is 12 plus 16 a wagon, and a started wagon counts whole: 29 ores leave 17 over, so 2
    // wagons. With 40 and 13 ores and 2 wagons, 53 against 44 leaves 9, so 1.
    for (Case c : {Case{20, 0, 0, 1}, Case{29, 0, 0, 2}, Case{12, 0, 0, 0}, Case{10, 1, 18, 0}, Case{10, 1, 19, 1},
                   Case{40, 2, 13, 1}})
        EXPECT_EQ(SBK_PreEndingBonusesTrackBlock::BonusWagonsNeeded(c.before, c.wagons, c.after), c.bonus)
            << c.before << " ores and " << c.wagons << " wagons before, " << c.after << " after";
}

/// A track of three siblings: ore and a wagon before the block, ore after it.
class SabrikBonusBlock : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        track = &SceneObject::Create("Track");
        before = &Sibling("Before");
        SceneObject& blockObject = SceneObject::Create("Bonus", &track->GetTransform());
        block = &blockObject.AddComponent<SBK_PreEndingBonusesTrackBlock>();
        // No case below needs more than 2, so the supply of wagons never limits the result.
        for (int k = 0; k < 3; ++k)
            block->wagons.push_back(SceneObject::Create("Wagon", &blockObject.GetTransform()).GetTransform());
        after = &Sibling("After");
    }

    SceneObject& Sibling(const char* name) { return SceneObject::Create(name, &track->GetTransform()); }

    static void Ores(SceneObject& parent, int count) {
        for (int k = 0; k < count; ++k)
            SceneObject::Create("Gold", &parent.GetTransform()).AddComponent<SBK_Gold>();
    }

    int Active() const {
        int active = 0;
        for (const auto& wagon : block->wagons)
            active += wagon->Object().ActiveSelf();
        return active;
    }

    SceneObject* track = nullptr;
    SceneObject* before = nullptr;
    SceneObject* after = nullptr;
    SBK_PreEndingBonusesTrackBlock* block = nullptr;
};

TEST_F(SabrikBonusBlock, CountsWhatLiesBelowTheOtherBlocksLeavingOutWhatIsSwitchedOff) {
    Ores(*before, 14);
    Ores(*after, 14);
    block->PostBuild();
    EXPECT_EQ(Active(), 1) << "28 ores against 12";

    SceneObject::Create("Waiting", &before->GetTransform()).AddComponent<SBK_QueueCar>();
    // Building again must also switch off the wagon that the first build switched on.
    block->PostBuild();
    EXPECT_EQ(Active(), 0) << "the waiting wagon carries 16 more";

    SceneObject& hidden = SceneObject::Create("Hidden", &after->GetTransform());
    Ores(hidden, 30);
    hidden.SetActive(false);
    // Switching off the sibling itself must not drop what lies below it: without its 14 ores and
    // its wagon, 14 ores against 12 would call for 1. Counting the gold added to it next would
    // also give 1, for 29 against 28.
    before->SetActive(false);
    before->AddComponent<SBK_Gold>();
    block->PostBuild();
    EXPECT_EQ(Active(), 0) << "neither the switched-off group nor the sibling's own ore counts";

    hidden.SetActive(true);
    block->PostBuild();
    EXPECT_EQ(Active(), 2) << "58 ores against 28";
}

} // namespace
} // namespace octolane
