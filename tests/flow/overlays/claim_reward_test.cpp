/*
 * Plays the reward step and the level complete banner frame by frame and checks what is shown and
 * paid. Both fixtures build the objects inactive, wire the references by hand, call Initialize and
 * let a Player component run the sequence as a routine. ClaimReward taps the buttons at their
 * screen positions and watches the run and total counters; Banner reads positions, sizes and
 * scales. A frame is 1/60 s, so step counts stand for times: 60 frames are one second.
 */
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/platform/application.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/screen_text.h"
#include "flow/sequences/claim_reward_sequence.h"
#include "flow/sequences/level_complete_sequence.h"
#include "touch_ui_fixture.h"

namespace octolane {
namespace {

using engine::SceneObject;
using engine::Vector2;

/// Runs a sequence's Play and notes its end.
class Player : public engine::Component {
public:
    // The routine runs at once up to its first wait, so a sequence that has nothing to wait for is
    // done when this returns.
    void Run(AnimatedSequence& sequence) { StartRoutine(Await(sequence)); }
    // The reference is taken by value and lives in the coroutine's frame, so it outlasts the call
    // to Run.
    engine::Routine Await(engine::Ref<AnimatedSequence> sequence) {
        co_await sequence->Play();
        done = true;
    }
    // Set after Play has finished and not reset, so a player serves one run.
    bool done = false;
};
REFLECT(Player, engine::Component) {}

/// The reward step as the shell authors it: two inactive claim buttons, each with a canvas group, the run value
/// under "Slot.Number" and an active "Pop FX", and the total's widget at the top right.
class ClaimReward : public testing::TouchUITest {
protected:
    void SetUp() override {
        TouchUITest::SetUp();
        SceneObject& counters = SceneObject::Create("Counters");
        run = &counters.AddComponent<IntCounter>();
        total = &counters.AddComponent<IntCounter>();
        engine::RectTransform& widget = Element("Total", {1, 1}, {-80, -40}, {120, 60});

        engine::RectTransform& holder = Element("Claim", {0.5f, 0.5f}, {0, 0}, {540, 960});
        // Inactive while the sequence and its children are wired, so that they are switched on
        // with their references set.
        holder.Object().SetActive(false);
        single = &MakeButton("Claim", {0, -150}, holder);
        doubled = &MakeButton("Claim X2", {0, 150}, holder);
        sequence = &holder.Object().AddComponent<ClaimRewardSequence>();
        sequence->claim = *single;
        sequence->claimX2 = *doubled;
        sequence->gameRunCounter = *run;
        sequence->totalCounter = *total;
        CounterWidget& totalWidget = widget.Object().AddComponent<CounterWidget>();
        totalWidget.number = widget.Object().AddComponent<engine::ScreenText>();
        totalWidget.counter = *total;
        sequence->totalCounterWidget = totalWidget;
        holder.Object().SetActive(true);
        player = &SceneObject::Create("Player").AddComponent<Player>();
        // Given before Initialize, and small enough to tell the payments apart: 7 for a single
        // claim, 14 for a doubled one.
        run->SetValue(7);
        sequence->Initialize();
    }

    // Leaves the button inactive, as the sequence is what shows it. The number's widget gets a
    // text but no counter here; connecting it to the run counter is left to the sequence.
    CurrencyClaimButton& MakeButton(const char* name, Vector2 position, engine::RectTransform& parent) {
        engine::RectTransform& rect = Element(name, {0.5f, 0.5f}, position, {300, 120}, &parent);
        rect.Object().SetActive(false);
        rect.Object().AddComponent<engine::CanvasGroup>();
        auto& button = rect.Object().AddComponent<CurrencyClaimButton>();
        engine::RectTransform& slot = Element("Slot", {0.5f, 0.5f}, {0, 0}, {200, 80}, &rect);
        engine::RectTransform& number = Element("Number", {0.5f, 0.5f}, {0, 0}, {200, 80}, &slot);
        number.Object().AddComponent<CounterWidget>().number = number.Object().AddComponent<engine::ScreenText>();
        SceneObject& pop = SceneObject::Create("Pop FX", &rect.GetTransform());
        pop.AddComponent<engine::ParticleSystem>().Emission().rateOverTime = 40;
        pop.AddComponent<CurrencyPopParticleSystem>();
        return button;
    }

    // The world position of an element on this canvas is used as pixels, so x and y serve directly
    // as a tap position.
    Vector2 PixelsOf(CurrencyClaimButton& button) {
        engine::Vector3 world = button.GetTransform().Position();
        return {world.x, world.y};
    }

    // Steps once so that the sequence has shown its first button when this returns.
    void Play() {
        player->Run(*sequence);
        Step();
    }

    IntCounter* run = nullptr;
    IntCounter* total = nullptr;
    CurrencyClaimButton* single = nullptr;
    CurrencyClaimButton* doubled = nullptr;
    ClaimRewardSequence* sequence = nullptr;
    Player* player = nullptr;
};

TEST_F(ClaimReward, TheButtonsShowTheRunValueAndStartHidden) {
    EXPECT_FALSE(single->Object().ActiveSelf());
    EXPECT_FALSE(doubled->Object().ActiveSelf());
    Play();
    EXPECT_TRUE(doubled->Object().ActiveSelf());
    EXPECT_EQ(doubled->SlotCounter()->number->Text(), "7");
    // The label is checked without a step, so it changes with the counter and not with the next
    // frame.
    run->SetValue(9);
    EXPECT_EQ(doubled->SlotCounter()->number->Text(), "9") << "the label follows the run of each level";
}

// The run goes from 7 to 10 after the tap, so the payment of 20 is twice the later value; 14 would
// mean it was read at the tap.
TEST_F(ClaimReward, TheDoubledClaimComesFirstAndPaysTwiceTheRunValueReadAfterThePop) {
    Play();
    EXPECT_FALSE(single->Object().ActiveSelf()) << "the single claim waits two seconds";
    Step(30);
    Tap(PixelsOf(*doubled));
    Step(3);
    EXPECT_EQ(sequence->State(), ClaimState::Started);
    run->SetValue(10); // earned while the pop flies
    // A second tap while the pop is under way must not claim again, or the total would end above
    // 20.
    Tap(PixelsOf(*doubled));
    Step(60);
    EXPECT_EQ(total->Value(), 0) << "the reward is paid when the pop effect has finished";
    ASSERT_TRUE(StepUntil([&] { return sequence->State() == ClaimState::Ended; }, 120));
    EXPECT_EQ(total->Value(), 20);
    // 150 frames are 2.5 s, longer than the two seconds after which an unclaimed step would show
    // the single button.
    Step(150);
    EXPECT_TRUE(player->done);
    EXPECT_FALSE(single->Object().ActiveSelf()) << "after a doubled claim the single one never shows";
    EXPECT_FALSE(doubled->Object().ActiveSelf());
    EXPECT_EQ(total->Value(), 20);
}

TEST_F(ClaimReward, QuittingWhileThePopFliesPaysTheClaimAtOnceAndOnlyOnce) {
    Play();
    Step(30);
    Tap(PixelsOf(*doubled));
    Step(3);
    ASSERT_EQ(sequence->State(), ClaimState::Started);
    // The total is checked with no step in between, so the payment is made inside the quit
    // notification: 2 x 7 = 14.
    engine::Application::NotifyQuit();
    EXPECT_EQ(total->Value(), 14) << "a program ended straight after the tap keeps the reward";
    EXPECT_EQ(sequence->State(), ClaimState::Ended);
    // Lets the routine that was running go on past its usual end, where a second payment would
    // show as 28.
    Step(200);
    EXPECT_EQ(total->Value(), 14);
}

TEST_F(ClaimReward, TheSingleClaimPaysOnceAndNeitherButtonClaimsAgain) {
    Play();
    // With the frame from Play this is 126 frames, or 2.1 s, just past the two seconds the single
    // button waits.
    Step(125);
    ASSERT_TRUE(single->Object().ActiveSelf());
    Tap(PixelsOf(*single));
    Step(2);
    // If the other button still claimed, its 14 would come on top and make 21.
    Tap(PixelsOf(*doubled));
    ASSERT_TRUE(StepUntil([&] { return player->done; }, 200));
    EXPECT_EQ(total->Value(), 7);
}

TEST_F(ClaimReward, APressBeforeTheStepPlaysClaimsNothing) {
    // Shown by hand, since the sequence has not been played and would keep it hidden. The tap
    // reaches a visible button, yet the state stays None.
    single->Object().SetActive(true);
    Step();
    Tap(PixelsOf(*single));
    Step(120);
    EXPECT_EQ(sequence->State(), ClaimState::None);
    EXPECT_EQ(total->Value(), 0);
}

// The banner takes no taps, so the plain UI fixture with its canvas is enough.
class Banner : public engine::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
        engine::RectTransform& root = Element("Complete", {0.5f, 0.5f}, {0, 0}, {540, 960});
        // Left inactive, because running the sequence is what makes the banner active.
        root.Object().SetActive(false);
        root.Object().AddComponent<engine::CanvasGroup>();
        text = &Element("Text", {0.5f, 0.5f}, {0, 100}, {400, 100}, &root);
        header = &Element("Header", {0, 1}, {0, 0}, {540, 0}, &root);
        header->SetAnchors({0, 1}, {1, 1});
        // Stretched along the top edge with its pivot there, so the header grows downwards from a
        // height of 0.
        header->SetPivot({0.5f, 1});
        smiley = &SceneObject::Create("Smiley", &root.GetTransform()).GetTransform();
        sequence = &root.Object().AddComponent<LevelCompleteSequence>();
        sequence->text = *text;
        sequence->topHeader = *header;
        sequence->smiley = *smiley;
        player = &SceneObject::Create("Player").AddComponent<Player>();
    }

    engine::RectTransform* text = nullptr;
    engine::RectTransform* header = nullptr;
    engine::Transform* smiley = nullptr;
    LevelCompleteSequence* sequence = nullptr;
    Player* player = nullptr;
};

TEST_F(Banner, ACompactLayoutMovesTheTextUnderAGrowingHeaderAndShrinksTheSmiley) {
    sequence->transitionToCompactLayout = true;
    sequence->Initialize();
    player->Run(*sequence);
    EXPECT_TRUE(sequence->Object().ActiveSelf());
    // After 60 frames the text has not moved yet. By 95 frames it has gone from 100 to -140, the
    // header is 180 high and Play has ended; the smiley is checked 20 frames later, so its
    // shrinking may outlast Play.
    Step(60);
    EXPECT_FLOAT_EQ(text->AnchoredPosition().y, 100) << "the banner waits a second first";
    Step(35);
    EXPECT_FLOAT_EQ(text->AnchoredPosition().y, -140);
    EXPECT_TRUE(header->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(header->Size().y, 180);
    EXPECT_TRUE(player->done);
    Step(20);
    EXPECT_FLOAT_EQ(smiley->LocalScale().x, 0);

    // A second Initialize must undo the compact layout. Had it recorded the place again, the text
    // would stay at -140 and move on from there at the next level.
    sequence->Initialize();
    EXPECT_FLOAT_EQ(text->AnchoredPosition().y, 100) << "the first recorded place, not the current one";
    EXPECT_FALSE(header->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(smiley->LocalScale().x, 1);
}

TEST_F(Banner, WithNoWaitAndNoCompactLayoutTheBannerEndsAsItStarts) {
    sequence->waitDuration = 0;
    sequence->Initialize();
    player->Run(*sequence);
    // No step has been made, so the routine went through without waiting for a frame.
    EXPECT_TRUE(player->done);
    EXPECT_FLOAT_EQ(text->AnchoredPosition().y, 100);
}

} // namespace
} // namespace octolane
