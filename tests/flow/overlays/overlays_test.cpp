/*
 * Tests the fading overlay and the start, complete and lost overlays built on it, from changes of
 * the game state through to calls on the level flow. SetUp puts a state machine and a recording
 * level flow in the scene before any overlay exists. MakeOverlay then builds a holder with a panel
 * and keeps pointers to the panel's group and touch zone for the checks. Tests change the state or
 * send touches, step frames, and compare opacity, time scale and the recorded calls, whose order
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/ui_fixture.h"
#include "flow/levels/level_flow.h"
#include "flow/overlays/level_overlays.h"
#include "flow/overlays/overlay.h"
#include "flow/state/game_state_machine.h"
#include "support/allocation_counter.h"
#include "touch_ui_fixture.h"

namespace octolane {
namespace {

using engine::SceneObject;
using engine::Vector2;

/// Notes what the overlays ask of the level flow.
struct NotedLevelFlow : engine::Component, ILevelFlow {
    // Calls in the order they arrive. LevelIndex is not recorded, since it only answers a
    // question.
    std::vector<std::string> calls;
    void LoadAndStart() override { calls.push_back("LoadAndStart"); }
    void Restart() override { calls.push_back("Restart"); }
    int LevelIndex() override { return 0; }
    void NextLevel() override { calls.push_back("NextLevel"); }
};
REFLECT(NotedLevelFlow, engine::Component) {}

/// Notes its initialisation and play, and plays for a few frames.
class NotedSequence : public AnimatedSequence {
public:
    void Initialize() override { notes->push_back("init " + Object().Name()); }
    // The note is written before the first wait, so it marks the moment the sequence starts. The
    // two waits keep it running long enough to show whether the next sequence holds back.
    engine::Routine Play() override {
        notes->push_back("play " + Object().Name());
        co_await engine::NextFrame();
        co_await engine::NextFrame();
    }
    // Not owned, and it must be set before the sequence is initialised. Sequences share one list,
    // so the order between them can be checked.
    std::vector<std::string>* notes = nullptr;
};
REFLECT(NotedSequence, AnimatedSequence) {}

class Overlays : public testing::TouchUITest {
protected:
    void SetUp() override {
        TouchUITest::SetUp();
        SceneObject& game = SceneObject::Create("Game");
        game.AddComponent<GameStateMachine>();
        flow = &game.AddComponent<NotedLevelFlow>();
        LevelFlow::SetInstance(flow);
    }

    /// An overlay on an always-active holder of its full-screen panel; the panel holds the touch zone.
    template <class T>
    T& MakeOverlay(bool hideByDefault = true) {
        engine::RectTransform& holder = Element("Overlay", {0.5f, 0.5f}, {0, 0}, {540, 960});
        // The component must find its group and hideByDefault when it wakes, so the holder stays
        // off until both are set.
        holder.Object().SetActive(false);
        engine::RectTransform& panel = Element("Panel", {0.5f, 0.5f}, {0, 0}, {540, 960}, &holder);
        // The group and zone members follow the overlay made last, and a second call in the same
        // test would replace them.
        group = &panel.Object().AddComponent<engine::CanvasGroup>();
        zone = &panel.Object().AddComponent<Touchable>();
        T& overlay = holder.Object().AddComponent<T>();
        overlay.overlay = *group;
        overlay.hideByDefault = hideByDefault;
        holder.Object().SetActive(true);
        return overlay;
    }

    GameStateMachine& Game() { return *GameStateMachine::Instance(); }
    bool PanelActive() const { return group->Object().ActiveSelf(); }

    // The centre of the 540 by 960 panel, so that touches land in its zone.
    static constexpr Vector2 Middle{270, 480};

    NotedLevelFlow* flow = nullptr;
    engine::CanvasGroup* group = nullptr;
    Touchable* zone = nullptr;
};

TEST_F(Overlays, AnOverlayFadesInAndOutInRealTimeAndHidesItsPanelAtTheEnd) {
    Overlay& overlay = MakeOverlay<Overlay>();
    EXPECT_FALSE(PanelActive());
    engine::Time::SetScale(0);
    overlay.Show(false);
    EXPECT_TRUE(PanelActive());
    Step(23);
    EXPECT_GT(group->Alpha(), 0.5f) << "the fade goes on while game time stands still";
    EXPECT_LT(group->Alpha(), 1.0f);
    float halfWay = group->Alpha();
    // A restarted fade would drop the opacity below the value just noted.
    overlay.Show(false);
    Step();
    EXPECT_GT(group->Alpha(), halfWay) << "showing a shown overlay does not restart its fade";
    // With the 24 frames already stepped this makes 54, or 0.9 s, which is past the 0.75 s
    // fade-in.
    Step(30);
    EXPECT_TRUE(overlay.IsTotallyDisplayed());

    overlay.Hide(false);
    // The fade-out is much shorter than the fade-in: still running after 4 frames and over after
    // 10.
    Step(4);
    EXPECT_TRUE(PanelActive()) << "the panel stays up while it fades out";
    Step(6);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(PanelActive());
    EXPECT_FALSE(overlay.IsDisplayed());
}

TEST_F(Overlays, AFadeStartedInPlayAllocatesNothing) {
    Overlay& overlay = MakeOverlay<Overlay>();
    // The first fades find the tweens' own room.
    overlay.Show(false);
    Step(50);
    overlay.Hide(false);
    Step(10);
    // Counting starts here, after one full round. The steps of 50 and 10 frames outlast the fades,
    // so each tween has ended before the next begins.
    engine::testing::CountedAllocations counted;
    overlay.Show(false);
    Step(50);
    overlay.Hide(false);
    Step(10);
    EXPECT_EQ(counted.Count(), 0);
    EXPECT_FALSE(PanelActive());
}

TEST_F(Overlays, ShowingAtOnceDuringAFadeOutKeepsThePanelUpAtFullOpacity) {
    Overlay& overlay = MakeOverlay<Overlay>();
    overlay.Show(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    overlay.Hide(false);
    Step(3);
    overlay.Show(true);
    // Long enough for the old fade-out to have ended. If it were still alive, it would lower the
    // opacity or switch the panel off here.
    Step(20);
    EXPECT_TRUE(PanelActive());
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

TEST_F(Overlays, APausingOverlayScalesGameTimeByWhatItHidesAndRestoresIt) {
    Overlay& overlay = MakeOverlay<Overlay>();
    overlay.isPausingTime = true;
    // Linear easing makes the halfway check predictable: 23 frames are 0.38 s of 0.75 s, so the
    // opacity is about 0.51 and the time scale about 0.49.
    overlay.fadeIn.ease = EaseType::Linear;
    overlay.Show(false);
    Step(23); // about half of the 0.75 s fade
    EXPECT_NEAR(engine::Time::Scale(), 1.0 - group->Alpha(), 1e-6);
    EXPECT_NEAR(engine::Time::Scale(), 0.5, 0.05);
    Step(30);
    EXPECT_DOUBLE_EQ(engine::Time::Scale(), 0);
    overlay.Hide(false);
    Step(10);
    EXPECT_DOUBLE_EQ(engine::Time::Scale(), 1);
}

TEST_F(Overlays, AnOverlayShownByDefaultIsNotTotallyDisplayedUntilItsOpacityIsApplied) {
    // Passing false leaves the panel up on waking. The checks run before any frame, so being
    // displayed and being totally displayed can still differ.
    Overlay& overlay = MakeOverlay<Overlay>(false);
    EXPECT_TRUE(PanelActive());
    EXPECT_TRUE(overlay.IsDisplayed());
    EXPECT_FALSE(overlay.IsTotallyDisplayed());
}

TEST_F(Overlays, TheStartOverlayWantsAFreshPressToStartPlay) {
    StartLevelOverlay& overlay = MakeOverlay<StartLevelOverlay>();
    overlay.startTouchZone = *zone;
    Step();
    // The press begins before the overlay appears. Neither holding it nor letting it go may start
    // play, only the whole tap made later.
    PointerDown(Middle);
    Step();
    Game().SetWaitingToPlay();
    EXPECT_TRUE(overlay.IsDisplayed());
    Step(10);
    EXPECT_EQ(Game().State(), GameState::Waiting) << "a press held while the overlay came does not start play";
    PointerUp(Middle);
    Step(2);
    EXPECT_EQ(Game().State(), GameState::Waiting);
    Tap(Middle);
    Step(2);
    EXPECT_EQ(Game().State(), GameState::Playing);
    EXPECT_FALSE(overlay.IsDisplayed());
}

TEST_F(Overlays, TheStartOverlayPanelGoesAwayWhilePaused) {
    StartLevelOverlay& overlay = MakeOverlay<StartLevelOverlay>();
    overlay.startTouchZone = *zone;
    Game().SetWaitingToPlay();
    // Lets the fade-in end, so the opacity is 1 before pausing. Pausing and resuming then switch
    // the panel at once, with no frame between.
    Step(50);
    Game().SetPaused(true);
    EXPECT_FALSE(PanelActive());
    Game().SetPaused(false);
    EXPECT_TRUE(PanelActive());
    EXPECT_FLOAT_EQ(group->Alpha(), 1) << "the fade is not touched";
}

TEST_F(Overlays, TheCompleteOverlayInitializesEverySequenceThenPlaysThemInOrderAndGoesOn) {
    LevelCompleteOverlay& overlay = MakeOverlay<LevelCompleteOverlay>();
    std::vector<std::string> notes;
    for (const char* name : {"Banner", "Claim"}) {
        NotedSequence& sequence = SceneObject::Create(name).AddComponent<NotedSequence>();
        sequence.notes = &notes;
        overlay.sequences.push_back(sequence);
    }
    // Both sequences are initialised and the first one runs up to its first wait inside this call,
    // before a frame is stepped.
    Game().Won();
    EXPECT_TRUE(overlay.IsDisplayed());
    EXPECT_EQ(notes, (std::vector<std::string>{"init Banner", "init Claim", "play Banner"}))
        << "the first steps run before the state moves on to Won";
    EXPECT_EQ(Game().State(), GameState::Won);
    // Comes while the first sequence is still playing. Starting over would add more notes and ask
    // for the next level twice.
    Game().Won(); // a second end of the same run
    // Two sequences of two waits each fit well within ten frames.
    Step(10);
    EXPECT_EQ(notes, (std::vector<std::string>{"init Banner", "init Claim", "play Banner", "play Claim"}));
    EXPECT_EQ(flow->calls, (std::vector<std::string>{"NextLevel", "LoadAndStart"})) << "no level is skipped";
    EXPECT_FALSE(overlay.IsDisplayed());
}

TEST_F(Overlays, WithNoSequencesTheCompleteOverlayShowsAndAtOnceMovesOn) {
    LevelCompleteOverlay& overlay = MakeOverlay<LevelCompleteOverlay>();
    // With nothing to wait for, the overlay shows, hides and asks for the next level within this
    // call. It counts as not displayed as soon as hiding starts, though the panel remains until
    // the fade-out ends.
    Game().Won();
    EXPECT_FALSE(overlay.IsDisplayed());
    EXPECT_TRUE(PanelActive()) << "fading out";
    EXPECT_EQ(flow->calls, (std::vector<std::string>{"NextLevel", "LoadAndStart"}));
}

TEST_F(Overlays, TheLostOverlayRestartsTheLevelAtATapAndOnlyOnce) {
    LevelLostOverlay& overlay = MakeOverlay<LevelLostOverlay>();
    overlay.touchZone = *zone;
    Game().Lose();
    EXPECT_TRUE(overlay.IsDisplayed());
    Step(5);
    EXPECT_TRUE(flow->calls.empty());
    // A second loss while the overlay waits must not add a second wait for a tap, as one tap would
    // then restart the level twice.
    Game().Lose();
    Tap(Middle);
    Step(3);
    // This tap arrives after the restart was asked for, so it must no longer have any effect.
    Tap(Middle);
    Step(3);
    EXPECT_EQ(flow->calls, (std::vector<std::string>{"Restart"}));
    EXPECT_FALSE(overlay.IsDisplayed());
}

} // namespace
} // namespace octolane
