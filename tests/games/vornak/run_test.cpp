/*
 * Drives the car through whole runs and checks the order of their phases: collecting nitro,
 * braking in the finish zone, the burst of the gem phase, and the win or loss after it. Each test
 * assembles a road from the scene texts below, starts play and steps until a state or a counter
 * changes. Run states are drained with TakeRunStates, so each comparison covers just what was
 * announced since the previous one. Delays are checked from both sides by counting steps, 50 to
 * the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "flow/state/level_state_machine.h"
#include "games/vornak/car/car_smoke_controller.h"
#include "games/vornak/run/gem_overlays.h"
#include "games/vornak/run/level_flow.h"
#include "run_fixture.h"

namespace octolane::testing {
namespace {

using State = VNK_GameRunState;

// The two balls are worth 5 each, 10 in all. The first has two triggers at the same spot, so the
// car enters both and a ball that counted per trigger would give 15.
constexpr const char* NitroBalls = R"(
- name: Ball
  at: [0, 0.5, 12]
  components: [VNK_NitroBall: {value: 5, mesh: .}]
  children:
    - {name: Trigger, components: [SphereCollider: {radius: 0.8, isTrigger: true}, VNK_NitroBallTrigger: {nitroBall: ..}]}
    - {name: Second Trigger, components: [SphereCollider: {radius: 0.8, isTrigger: true}, VNK_NitroBallTrigger: {nitroBall: ..}]}
- name: Big Ball
  at: [0, 0.5, 18]
  components: [VNK_NitroBall: {value: 5, isBigBall: true, mesh: .}]
  children:
    - {name: Trigger, components: [SphereCollider: {radius: 0.8, isTrigger: true}, VNK_NitroBallTrigger: {nitroBall: ..}]}
)";

// The zone is 4 deep around z = 40, so it spans 38 to 42. The gem lies well beyond it, where the
// car gets only during the gem phase.
constexpr const char* FinishZone = R"(
- name: Finish
  at: [0, 1, 40]
  components: [VNK_FinishZone: {}]
  children:
    - {name: Trigger, components: [BoxCollider: {size: [12, 2, 4], isTrigger: true}, VNK_FinishZoneTrigger: {zone: ..}]}
- name: Gem
  at: [0, 0.5, 70]
  components: [VNK_Gem: {value: 3, mesh: .}]
  children:
    - {name: Trigger, components: [SphereCollider: {radius: 1, isTrigger: true}, VNK_GemTrigger: {gem: ..}]}
)";

// Neither looping smoke system plays on awake, so it is the controller that has to start them.
// Their particles live 0.5 s, which sets how long a test waits for the smoke to clear.
constexpr const char* Exhaust = R"(
- name: Exhaust
  components: [VNK_CarSmokeController: {accelerationController: /Car, smoke: Smoke, burst: Burst}]
  children:
    - name: Smoke
      components: [ParticleSystem: {main: {looping: true, playOnAwake: false, startLifetime: [0.5, 0.5]}, emission: {rateOverTime: 20}}]
      children:
        - {name: Puff, components: [ParticleSystem: {main: {looping: true, playOnAwake: false, startLifetime: [0.5, 0.5]}, emission: {rateOverTime: 20}}]}
    - {name: Burst, components: [ParticleSystem: {main: {looping: true, playOnAwake: false}}]}
)";

/// Counts the bursts of the gem phase and the ends of play.
class VornakRun : public VornakRunTest {
protected:
    // This hides the fixture's version and calls it first, because the acceleration controller
    // whose events are counted exists only once the road is loaded.
    void LoadRoad(std::string_view objects) {
        VornakRunTest::LoadRoad(objects);
        Acceleration().BurstStart.Add(this, &VornakRun::BurstStarted);
        Acceleration().BurstEnd.Add(this, &VornakRun::BurstEnded);
        GameStateMachine::OnStateChanged().Add(this, &VornakRun::GameStateChanged);
    }

    /// Holds the screen until the car has stopped in the finish zone.
    void DriveToTheFinish() {
        // Play must have started, since the wait ends as soon as the state is anything but
        // CollectingNitro. The touch is released only afterwards, as the car drives while the
        // screen is held.
        PointerDown({100, 100});
        ASSERT_TRUE(StepUntil([&] { return Run().State() != State::CollectingNitro; }, 1000));
        PointerUp({100, 100});
    }

    float Speed() { return Get<engine::Rigidbody>("Car").Velocity().Magnitude(); }

    void BurstStarted() { ++bursts; }
    void BurstEnded() { ++burstEnds; }
    // FinishPlaying is announced for a lost run as well as a won one, so the count shows that play
    // ended once, not how it ended.
    void GameStateChanged(GameState state) {
        if (state == GameState::FinishPlaying) ++finishes;
    }

    int bursts = 0;
    int burstEnds = 0;
    int finishes = 0;
};

TEST_F(VornakRun, TheRunBrakesInTheFinishZoneBurstsBurnsItsFuelAndWinsThreeSecondsLater) {
    LoadRoad(std::string(NitroBalls) + FinishZone);
    StartPlaying();
    EXPECT_EQ(TakeRunStates(), (std::vector<State>{State::StartingNitroCollect, State::CollectingNitro}));

    DriveToTheFinish();
    EXPECT_EQ(Tank().Value(), 10) << "each ball counts once, however many of its triggers the car meets";
    EXPECT_LT(speedAtFinish, 0.5f) << "stopped in the zone";
    EXPECT_NEAR(CarZ(), 40, 4);
    EXPECT_EQ(TakeRunStates(),
              (std::vector<State>{State::NitroCollectEnded, State::StartingGemsCollect, State::CollectingGems}))
        << "past the first level the gem phase starts at once";
    EXPECT_EQ(bursts, 1);
    // The gem phase raises the limit from the 12 set in the scene, which is what allows the speed
    // above 20 checked below.
    EXPECT_EQ(CarModel().maxForwardSpeed, 35);

    // These 25 steps are 0.5 s, well inside the 1.5 s in which the burst burns no fuel, so the
    // tank still holds its 10.
    Steps(25);
    EXPECT_GT(Speed(), 20) << "the burst throws the car forward";
    EXPECT_EQ(Tank().Value(), 10) << "no fuel burns for 1.5 s";
    ASSERT_TRUE(StepUntil([&] { return burstEnds == 1; }, 200));
    // Fuel is taken in per-step portions, so the last one may carry the tank a little below 0. The
    // burst ends on that step, before the shortfall reaches 0.5.
    EXPECT_LE(Tank().Value(), 0);
    EXPECT_GT(Tank().Value(), -0.5f);
    EXPECT_EQ(Gems().Value(), 3);

    // The win comes 3 s after the burst ends: 145 steps are 2.9 s and the game still plays, 10
    // more make 3.1 s and it is won.
    Steps(145);
    EXPECT_EQ(Game().State(), GameState::Playing);
    Steps(10);
    EXPECT_EQ(Game().State(), GameState::Won);
    EXPECT_EQ(TakeRunStates(), (std::vector<State>{State::GemsCollectEnded, State::None}));
    EXPECT_FALSE(Get<deprecated_VehicleSteeringController>("Car").IsActive());
}

TEST_F(VornakRun, EndingTheNitroPhaseByHandStartsTheGemPhaseAsTheFinishDoes) {
    LoadRoad(NitroBalls);
    StartPlaying();
    // The states from the start of play are discarded, leaving just those that EndNitroCollect
    // causes. All three are there without a step in between.
    TakeRunStates();
    Run().EndNitroCollect();
    EXPECT_EQ(TakeRunStates(),
              (std::vector<State>{State::NitroCollectEnded, State::StartingGemsCollect, State::CollectingGems}));
}

TEST_F(VornakRun, EachBallPopsItsEffectAndOnlyValuesOneAndFiveShowALabel) {
    // The file leaves the value out, so each entry on the road can use the same ball and set its
    // own value and size.
    Write("fx/ball.yaml", R"(
name: Ball
components: [VNK_NitroBall: {mesh: .}]
children:
  - {name: Trigger, components: [SphereCollider: {radius: 0.8, isTrigger: true}, VNK_NitroBallTrigger: {nitroBall: ..}]}
)");
    LoadRoad(R"(
- use: shell/hud
- {name: One, at: [0, 0.5, 8], use: fx/ball, components: [VNK_NitroBall: {value: 1}]}
- {name: Two, at: [0, 0.5, 10], use: fx/ball, components: [VNK_NitroBall: {value: 2}]}
- {name: Five, at: [0, 0.5, 12], use: fx/ball, components: [VNK_NitroBall: {value: 5}]}
- {name: Big One, at: [0, 0.5, 14], use: fx/ball, components: [VNK_NitroBall: {value: 1, isBigBall: true}]}
)");
    // Counts the active children of a label pool in the HUD. Inactive ones are not showing, so
    // they are left out.
    auto shownLabels = [&](const char* pool) {
        int shown = 0;
        engine::Transform& labels = Find(std::string("HUD/") + pool).GetTransform();
        for (int i = 0; i < labels.ChildCount(); ++i)
            shown += labels.GetChild(i).Object().ActiveSelf();
        return shown;
    };
    // Collect effects are looked for among the car's direct children, by name and only while
    // active.
    auto effects = [&](const char* name) {
        int count = 0;
        engine::Transform& car = Find("Car").GetTransform();
        for (int i = 0; i < car.ChildCount(); ++i)
            count += car.GetChild(i).Object().Name() == name && car.GetChild(i).Object().ActiveSelf();
        return count;
    };
    StartPlaying();
    PointerDown({100, 100});
    // The values add up to 1 + 2 + 5 + 1 = 9, so the wait ends when the last ball is in. Two balls
    // are worth 1 and one is worth 5, hence two and one labels; the ball worth 2 shows none but
    // still pops its effect.
    ASSERT_TRUE(StepUntil([&] { return Tank().Value() == 9; }, 300));
    Steps(1);
    EXPECT_EQ(shownLabels("Plus Ones"), 2);
    EXPECT_EQ(shownLabels("Plus Fives"), 1);
    EXPECT_EQ(effects("Pop"), 3);
    EXPECT_EQ(effects("Big Pop"), 1);
    EXPECT_EQ(engine::World::FindScene("Road")->Find("Two"), nullptr) << "a collected ball is gone";
}

TEST_F(VornakRun, AnEmptyTankStillBurstsThenStopsAfterTheDelay) {
    LoadRoad(FinishZone);
    StartPlaying();
    DriveToTheFinish();
    // The delay of 1.5 s is 75 steps. After 74 the burst is still on, and after 76 it has ended,
    // even though there was no fuel to burn.
    Steps(74);
    EXPECT_EQ(burstEnds, 0);
    Steps(2);
    EXPECT_EQ(burstEnds, 1);
    ASSERT_TRUE(StepUntil([&] { return Game().State() == GameState::Won; }, 200));
    EXPECT_EQ(finishes, 1);
}

TEST_F(VornakRun, OnTheFirstLevelTheGemPhaseWaitsForATouchOneSecondAfterThePromptShows) {
    // The level flow is what makes the finish wait for the prompt here, and the event system lets
    // the taps reach it.
    LoadRoad(std::string(FinishZone) + "- {name: Flow, components: [VNK_LevelFlow: {}]}\n- use: shell/event-system\n");
    StartPlaying();
    DriveToTheFinish();
    TakeRunStates();
    EXPECT_TRUE(Get<VNK_StartGemCollectPhaseOverlay>("Gem Phase Prompt").IsDisplayed());
    // The first tap comes about 0.5 s after the prompt shows and is ignored. The second comes
    // after 55 steps, past 1.1 s, and starts the gem phase.
    Steps(25);
    Tap({270, 480});
    Steps(5);
    EXPECT_EQ(Run().State(), State::NitroCollectEnded) << "a touch in the first second is not taken";
    Steps(25);
    Tap({270, 480});
    Steps(2);
    EXPECT_EQ(TakeRunStates(), (std::vector<State>{State::StartingGemsCollect, State::CollectingGems}));
    EXPECT_EQ(bursts, 1);

    // The level's state change is raised directly, so the run's answer can be checked without
    // unloading the scene.
    LevelStateMachine::OnStateChanged().Raise(LevelState::Uninitializing);
    EXPECT_EQ(TakeRunStates(), (std::vector<State>{State::None})) << "leaving the level ends the run";
    LevelStateMachine::OnStateChanged().Raise(LevelState::Uninitializing);
    EXPECT_TRUE(TakeRunStates().empty()) << "a state set again is not announced";
}

TEST_F(VornakRun, DrivingThroughAFinishZoneAgainStartsNoSecondGemPhase) {
    // The second zone spans z = 58 to 62, on the way the burst takes the car. Passing 62 therefore
    // proves that its trigger was crossed.
    LoadRoad(std::string(FinishZone) + R"(
- name: Second Finish
  at: [0, 1, 60]
  children:
    - {name: Trigger, components: [BoxCollider: {size: [12, 2, 4], isTrigger: true}, VNK_FinishZoneTrigger: {}]}
)");
    StartPlaying();
    DriveToTheFinish();
    ASSERT_TRUE(StepUntil([&] { return Game().State() == GameState::Won; }, 600));
    EXPECT_GT(CarZ(), 62) << "the gem phase drove through the second zone";
    EXPECT_EQ(bursts, 1);
    EXPECT_EQ(finishes, 1);
    // The finish is entered by hand once the game is won, and 2 s of steps leave time for a late
    // burst to show.
    Acceleration().EnterFinishZone();
    Steps(100);
    EXPECT_EQ(bursts, 1) << "nor does a finish after the run";
}

TEST_F(VornakRun, ACarThatDrownsInTheGemPhaseLosesAndDoesNotWinWhenItsFuelRunsOut) {
    LoadRoad(FinishZone);
    // The road now runs from z = -10 to z = 90. The finish at 40 is still on it, but the burst
    // carries the car off the far end into the sea.
    Get<engine::BoxCollider>("Road").SetSize({12, 1, 100});
    Find("Road").GetTransform().SetPosition({0, -0.5f, 40});
    // Fuel in the tank keeps the burst going long enough to reach the edge, and leaves it still
    // burning when the car drowns.
    Tank().IncreaseValue(20);
    StartPlaying();
    DriveToTheFinish();
    ASSERT_TRUE(StepUntil([&] { return Game().State() == GameState::Lost; }, 400));
    EXPECT_TRUE(Get<engine::Rigidbody>("Car").IsKinematic());
    EXPECT_FALSE(Acceleration().IsActive());
    // The burst runs out after the loss, which would normally lead to a win 3 s later. The 200
    // steps are 4 s, long enough to see that the loss stands.
    ASSERT_TRUE(StepUntil([&] { return burstEnds == 1; }, 400));
    Steps(200);
    EXPECT_EQ(Game().State(), GameState::Lost);
    EXPECT_EQ(finishes, 1);
}

TEST_F(VornakRun, TheExhaustSmokesFromTheStartOfPlayAndStoppingItLetsTheLiveSmokeFinish) {
    LoadRoad(Exhaust);
    auto& exhaust = Get<VNK_CarSmokeController>("Exhaust");
    auto& smoke = Get<engine::ParticleSystem>("Exhaust/Smoke");
    auto& puff = Get<engine::ParticleSystem>("Exhaust/Smoke/Puff");
    EXPECT_FALSE(smoke.IsEmitting()) << "no smoke before play";
    StartPlaying();
    // At 20 particles a second, 0.2 s is enough for some smoke to be alive when emission is
    // stopped.
    Steps(10);
    ASSERT_TRUE(smoke.IsEmitting());
    ASSERT_GT(smoke.ParticleCount(), 0);

    exhaust.StopEmiting();
    EXPECT_FALSE(smoke.IsEmitting());
    EXPECT_FALSE(puff.IsEmitting()) << "children stop with it";
    EXPECT_GT(smoke.ParticleCount(), 0) << "the live smoke finishes";
    // Stopping twice changes nothing. The 30 steps are 0.6 s, longer than the 0.5 s a particle
    // lives, so the last of the smoke has gone.
    exhaust.StopEmiting();
    Steps(30);
    EXPECT_EQ(smoke.ParticleCount(), 0);

    // A stopped exhaust can be started again, and the nested system starts along with its parent.
    exhaust.Emit();
    EXPECT_TRUE(smoke.IsEmitting());
    EXPECT_TRUE(puff.IsEmitting());
}

} // namespace
} // namespace octolane::testing
