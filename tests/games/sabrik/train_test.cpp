/*
 * Plays a level and checks how the train takes up wagons, ore, gems and rubbish. Item colliders
 * are passed straight to the head car's trigger handler, so a contact happens at a chosen moment
 * between frames instead of through physics. Joining and slot assignment take effect inside that
 * call, while jumps and throws play out over later frames, so the tests step before looking at
 * landed items and thrown copies. The cars form a list from the head car through nextQueueCar, and
 * loads fill along it from the front.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/template.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "games/sabrik/track/harvestable.h"
#include "games/sabrik/train/head_car_collision_handler.h"
#include "games/sabrik/train/queue_car.h"
#include "sabrik_fixture.h"
#include "tracks/ghosts/follow_ghost_record.h"
#include "tracks/ghosts/ghost_recorder_based_on_distance.h"

namespace octolane::testing {
namespace {

using engine::Vector3;

/// A level being played, with items of every kind made where the test wants them, handed to the head car as its
/// trigger would hand them.
class SabrikTrain : public SabrikTest {
protected:
    // Play has to begin before any test touches an item: the handler ignores contacts while the
    // level is still waiting, as the last test here shows.
    void SetUp() override {
        SabrikTest::SetUp();
        StartLevel(4);
        Play();
        handler = HeadCar().GetComponentInChildren<SBK_PlayerHeadCarCollisionHandler>();
        ASSERT_TRUE(handler);
    }

    // The template's root must carry T, since the component is looked up there and dereferenced at
    // once. The scene owns the new object, so a test that looks at an item after it may have been
    // destroyed holds it in a Ref instead of a plain reference.
    template <class T>
    T& Make(const char* path, Vector3 at = {0, 0, -20}) {
        engine::Ref<engine::Template> item = engine::Assets::Load<engine::Template>(path);
        return *item->Instantiate(at, engine::Quaternion::Identity()).GetComponent<T>();
    }

    /// What the head car's trigger does when the item's trigger enters it.
    void Touch(const engine::Component& item) {
        handler->OnTriggerEnter(*item.Object().GetComponentInChildren<engine::Collider>());
    }

    /// The kinds aboard the car, slot by slot: G gold, E gem, R rubbish.
    static std::string Kinds(const SBK_BaseQueueableCar& car) {
        // Letters follow the order of Load, so the position in the string is the position in the
        // load. An item of none of the three kinds adds no letter, which makes a comparison with a
        // full-length string also a check that nothing else is aboard.
        std::string kinds;
        for (const auto& item : car.Load()) {
            if (dynamic_cast<SBK_Gold*>(item.Get())) kinds += 'G';
            if (dynamic_cast<SBK_Gem*>(item.Get())) kinds += 'E';
            if (dynamic_cast<SBK_Rubbish*>(item.Get())) kinds += 'R';
        }
        return kinds;
    }

    std::vector<SBK_QueueCar*> WaitingWagons() {
        std::vector<SBK_QueueCar*> wagons;
        // A wagon drops out of this list as soon as it has joined, so a test that needs one
        // particular wagon keeps its reference from before the touch.
        for (SBK_QueueCar* wagon : InLevel<SBK_QueueCar>())
            if (wagon->Object().ActiveInHierarchy() && !wagon->HasJoined()) wagons.push_back(wagon);
        return wagons;
    }

    /// Copies in flight: those made with the level wait inactive until they are thrown.
    int Thrown(const char* name) {
        // Thrown copies are looked for among the scene's root objects by exact name. One already
        // being destroyed is not counted, so the result is what is in flight now and not a running
        // total.
        int count = 0;
        for (const auto& root : engine::World::ActiveScene()->RootObjects())
            count += root->Name() == name && root->ActiveSelf() && !root->IsDestroying();
        return count;
    }

    SBK_PlayerHeadCarCollisionHandler* handler = nullptr;
};

TEST_F(SabrikTrain, EachWagonJoinsRightBehindTheHeadCarAndPushesTheOthersBackAlongTheTrail) {
    std::vector<SBK_QueueCar*> wagons = WaitingWagons();
    ASSERT_GE(wagons.size(), 3u);
    // The length of the recorded trail turns distances behind the head car into the 0 to 1
    // positions checked below.
    const float length = HeadCar().ghostRecorder->RecordedLength();
    for (int k = 0; k < 3; ++k) {
        Touch(*wagons[k]->trigger);
        Step(2);
        EXPECT_EQ(HeadCar().nextQueueCar.Get(), wagons[k]) << "the newest wagon is at place 1";
    }
    // This wagon is already in the train, at place 3 by now. Touching it again must neither move
    // it to the front nor link it a second time, which would turn the list into a loop.
    Touch(*wagons[0]->trigger);
    Step(30);
    // Each join puts the newcomer at place 1, so wagons touched in the order 0, 1, 2 stand in the
    // order 2, 1, 0.
    const SBK_QueueCar* order[] = {wagons[2], wagons[1], wagons[0]};
    const SBK_BaseQueueableCar* car = &HeadCar();
    for (int place = 1; place <= 3; ++place) {
        car = car->nextQueueCar.Get();
        ASSERT_EQ(car, order[place - 1]) << "place " << place;
        const SBK_QueueCar& wagon = *order[place - 1];
        // Places are 0.9 apart. With an offset of 0, place 2 is 1.8 behind the head, so on a trail
        // 10 long its body sits at (10 - 1.8) / 10 = 0.82 and its steering point, 0.25 further
        // ahead, at 0.845.
        const float behind = 0.9f * float(place) + HeadCar().firstFollowingPositionOffset;
        EXPECT_FLOAT_EQ(wagon.physicFollowingGhostRecord->normalizedPositionOnRecord, (length - behind) / length);
        EXPECT_FLOAT_EQ(wagon.steeringFollowingGhostRecord->normalizedPositionOnRecord,
                        (length - behind + 0.25f) / length);
        EXPECT_FALSE(wagon.rigidbody->IsKinematic());
        EXPECT_TRUE(wagon.collider->Enabled());
        EXPECT_LT(Vector3::Distance(wagon.graphic->Position(), wagon.graphic->Parent()->Position()), 1e-4f)
            << "the model has landed on its place";
    }
    EXPECT_EQ(car->nextQueueCar.Get(), nullptr) << "a wagon joins once";
}

TEST_F(SabrikTrain, TheWagonsKeepTheirSpacingFrameByFrameWhileTheTrainStrafes) {
    std::vector<SBK_QueueCar*> wagons = WaitingWagons();
    for (SBK_QueueCar* wagon : wagons)
        Touch(*wagon->trigger);
    auto shown = [&](const SBK_BaseQueueableCar& car) { return car.graphic->Position(); };
    PointerDown({270, 300});
    // The wagons get time to settle on their places, so the gaps measured afterwards come from the
    // strafing and not from joining.
    Step(60);
    std::vector<float> previous;
    float worst = 0, shortest = 99, longest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // A swipe to the right and back, as a thumb makes it.
        const float swipe = frame < 20   ? 0.0f
                            : frame < 40 ? float(frame - 20) / 20
                            : frame < 70 ? 1.0f
                            : frame < 90 ? 1 - 1.5f * float(frame - 70) / 20
                                         : -0.5f;
        engine::InputFeed::PointerMoved({270 + 150 * swipe, 300});
        Step();
        std::vector<float> gaps;
        Vector3 ahead = shown(HeadCar());
        for (const SBK_BaseQueueableCar* car = HeadCar().nextQueueCar.Get(); car; car = car->nextQueueCar.Get()) {
            gaps.push_back(Vector3::Distance(ahead, shown(*car)));
            ahead = shown(*car);
        }
        for (size_t k = 0; k < gaps.size(); ++k) {
            shortest = std::min(shortest, gaps[k]);
            longest = std::max(longest, gaps[k]);
            // The first frame has nothing to compare with, so jitter is measured from the second
            // one on. Gaps are matched by place, which relies on no wagon joining during the loop.
            if (!previous.empty()) worst = std::max(worst, std::abs(gaps[k] - previous[k]));
        }
        previous = gaps;
    }
    PointerUp({200, 300});
    // One gap per wagon shows that the whole train was measured. With a shorter chain the limits
    // below would say nothing about the wagons left out of it.
    ASSERT_EQ(previous.size(), wagons.size());
    EXPECT_GT(shortest, 0.75f) << "no wagon runs into the car ahead, whose half lengths add up to 0.75";
    EXPECT_LT(longest, 1.05f) << "no gap opens";
    EXPECT_LT(worst, 0.02f) << "the spacing does not jitter from frame to frame";
}

TEST_F(SabrikTrain, OresJumpIntoTheFirstFreeSlotsAndAFullTrainThrowsWhatItTouches) {
    // Twelve pieces fill the head car exactly, and no wagon has joined yet, so the gem that
    // follows has nowhere to go.
    for (int k = 0; k < 12; ++k)
        Touch(Make<SBK_Gold>("items/gold"));
    // A Ref turns false once its object is destroyed, which is how the test sees that the touched
    // gem itself is gone and a separate copy flies off.
    engine::Ref<SBK_Gem> gem = Make<SBK_Gem>("items/gem");
    Touch(*gem);
    Step(30);
    EXPECT_EQ(Kinds(HeadCar()), std::string(12, 'G'));
    EXPECT_FALSE(gem) << "no slot was left for the gem";
    EXPECT_EQ(HeadCar().GetLastQueuedCarHavingSpace(), nullptr);
    EXPECT_EQ(Thrown("Thrown Gem"), 1);

    const SBK_Harvestable& first = *HeadCar().Load().front();
    EXPECT_EQ(first.GetTransform().Parent(), HeadCar().loadSlots.Get());
    EXPECT_LT(Vector3::Distance(first.GetTransform().LocalPosition(), HeadCar().loadSlotsPositions[0]), 1e-4f);
    EXPECT_FLOAT_EQ(first.GetTransform().LocalScale().x, 0.65f);
    EXPECT_FALSE(first.trigger->Enabled());

    SBK_QueueCar& wagon = *WaitingWagons().front();
    Touch(*wagon.trigger);
    EXPECT_EQ(HeadCar().GetLastQueuedCarHavingSpace(), &wagon) << "past the full head car";
    // The wagon has 16 slots, so 4 of these 20 gems are thrown. Together with the one thrown
    // earlier, that makes the 5 copies expected below.
    for (int k = 0; k < 20; ++k)
        Touch(Make<SBK_Gem>("items/gem"));
    Step(30);
    EXPECT_EQ(Kinds(wagon), std::string(16, 'E'));
    EXPECT_EQ(Thrown("Thrown Gem"), 5);
    EXPECT_FALSE(HeadCar().HaveFreeSpace());
    EXPECT_EQ(HeadCar().GetLastQueuedCarHavingSpace(), nullptr);
}

TEST_F(SabrikTrain, RubbishTakesThePlaceOfTheLastOreOfTheFirstCarThatHasOneAndKnocksItOff) {
    // With the head car full of rubbish, it has neither ore to give up nor a free slot, so
    // everything touched afterwards concerns the wagon.
    for (int k = 0; k < 12; ++k)
        Touch(Make<SBK_Rubbish>("items/rubbish"));
    SBK_QueueCar& wagon = *WaitingWagons().front();
    Touch(*wagon.trigger);
    Touch(Make<SBK_Gold>("items/gold"));
    Touch(Make<SBK_Gem>("items/gem"));
    Touch(Make<SBK_Gold>("items/gold"));
    Step(30);
    ASSERT_EQ(Kinds(wagon), "GEG");
    // The reference is taken before the rubbish arrives, because the slot will then hold the
    // rubbish and the ore could no longer be reached through the load.
    engine::Ref<SBK_Harvestable> knocked = wagon.Load()[2];

    Touch(Make<SBK_Rubbish>("items/rubbish"));
    EXPECT_EQ(Kinds(wagon), "GER") << "the last ore gives up its slot at once";
    EXPECT_EQ(Thrown("Thrown Gold"), 0) << "the ore is thrown when the rubbish lands";
    Step(30);
    EXPECT_EQ(Thrown("Thrown Gold"), 1);
    EXPECT_FALSE(knocked);

    // The wagon still has 13 free slots, yet the rubbish goes for an ore first. The last one left
    // is now the gem in the second slot, so GER becomes GRR.
    Touch(Make<SBK_Rubbish>("items/rubbish"));
    Step(30);
    EXPECT_EQ(Kinds(wagon), "GRR");
}

TEST_F(SabrikTrain, RubbishFindingNoOreTakesAFreeSlotOrIsThrown) {
    Touch(Make<SBK_Rubbish>("items/rubbish"));
    Step(30);
    EXPECT_EQ(Kinds(HeadCar()), "R");
    // One piece is aboard already, so these 11 fill the 12 slots and the next one is thrown.
    for (int k = 0; k < 11; ++k)
        Touch(Make<SBK_Rubbish>("items/rubbish"));
    Touch(Make<SBK_Rubbish>("items/rubbish"));
    Step(30);
    EXPECT_EQ(Kinds(HeadCar()), std::string(12, 'R'));
    EXPECT_EQ(Thrown("Thrown Rubbish"), 1);
}

// This uses the base fixture because SabrikTrain starts play in its SetUp. The same ore is offered
// twice: the refusal before play has to leave its trigger enabled, so that it can still be
// collected once play begins.
TEST_F(SabrikTest, TheWaitingTrainTakesNothingThatItOverlapsWhileTheLevelIsBuilt) {
    StartLevel(0);
    auto* handler = HeadCar().GetComponentInChildren<SBK_PlayerHeadCarCollisionHandler>();
    SBK_Ore& ore = *InLevel<SBK_Ore>().at(0);
    handler->OnTriggerEnter(*ore.trigger);
    EXPECT_TRUE(HeadCar().Load().empty());
    EXPECT_TRUE(ore.trigger->Enabled());
    Play();
    handler->OnTriggerEnter(*ore.trigger);
    EXPECT_EQ(HeadCar().Load().size(), 1u);
}

} // namespace
} // namespace octolane::testing
