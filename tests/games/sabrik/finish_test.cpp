/*
 * Checks the end of a run, from the touch of the finish through braking and unloading to the win,
 * along with the camera shake and the actions set off by track zones. The finish tests play level
 * 1 but pass colliders straight to the head car's collision handler, so loading and finishing need
 * no ride along the track. The action tests build their few objects in an empty engine fixture
 * instead.
 */
#include <gtest/gtest.h>

#include "engine/cameras/camera_noise.h"
#include "engine/content/assets.h"
#include "engine/content/template.h"
#include "flow/counters/int_counter.h"
#include "games/sabrik/run/game_run.h"
#include "games/sabrik/track/actions.h"
#include "games/sabrik/track/finish_zone.h"
#include "games/sabrik/track/harvestable.h"
#include "games/sabrik/train/camera_noise_from_vehicle_speed.h"
#include "games/sabrik/train/head_car_collision_handler.h"
#include "games/sabrik/train/vehicle_acceleration_icm.h"
#include "sabrik_fixture.h"
#include "support/engine_test.h"
#include "tween/motion/motion_rotate.h"

namespace octolane::testing {
namespace {

/// Level 1 being played; the test loads the train and sends it through the finish.
class SabrikFinish : public SabrikTest {
protected:
    void SetUp() override {
        SabrikTest::SetUp();
        StartLevel(0);
        Play();
        handler = HeadCar().GetComponentInChildren<SBK_PlayerHeadCarCollisionHandler>();
    }

    // Each item is a fresh instance of the template, taken aboard by calling the handler as a
    // trigger contact would.
    void Load(const char* path, int count) {
        engine::Ref<engine::Template> item = engine::Assets::Load<engine::Template>(path);
        for (int k = 0; k < count; ++k) {
            engine::SceneObject& made = item->Instantiate({0, 0, -30}, engine::Quaternion::Identity());
            handler->OnTriggerEnter(*made.GetComponentInChildren<engine::Collider>());
        }
    }

    void TouchFinish() {
        for (SBK_FinishZoneTrigger* gate : InLevel<SBK_FinishZoneTrigger>())
            handler->OnTriggerEnter(*gate->GetComponent<engine::Collider>());
    }

    SBK_PlayerHeadCarCollisionHandler* handler = nullptr;

public:
    // Public because a test body belongs to a derived class, which may not form a pointer to a
    // protected member through SabrikFinish. The comparison adds 1 for a win and 0 for another
    // state.
    void NoteWin(GameState state) { wins += state == GameState::Won; }
    int wins = 0;
};

TEST_F(SabrikFinish, TheFinishBrakesTheTrainForGoodAndWinsOnceASecondLater) {
    GameStateMachine::OnStateChanged().Add(this, &SabrikFinish::NoteWin);
    TouchFinish();
    // Read with no step in between, so the brakes must take hold during the touch itself.
    auto& throttle = *HeadCar().GetComponent<SBK_VehicleAccelerationICM>();
    EXPECT_FALSE(throttle.IsActive());
    EXPECT_EQ(throttle.vehicleController->accelerationMultiplier, 0);
    EXPECT_EQ(throttle.vehicleController->friction, 2.5f);
    Step(30);
    // Touches again while the win is still pending. The run must go on at this point, end within
    // the next 40 steps, and count one win even after 60 more.
    TouchFinish();
    EXPECT_EQ(Game().State(), GameState::Playing);
    ASSERT_TRUE(StepUntil([&] { return Game().State() != GameState::Playing; }, 40));
    EXPECT_EQ(Game().State(), GameState::Won);
    Step(60);
    EXPECT_EQ(wins, 1) << "the second touch ends no run";
    // The listener points to this fixture, which is destroyed after the test, so it is taken off
    // the event first.
    GameStateMachine::OnStateChanged().Remove(this, &SabrikFinish::NoteWin);
}

TEST_F(SabrikFinish, UnloadingCountsExactlyTheGoldAndGemsAboard) {
    // Rubbish goes aboard too, so a total that counted every item would come to 10 instead of 8.
    Load("items/rubbish", 2);
    Load("items/gold", 5);
    Load("items/gem", 3);
    Step(30);
    const SBK_GameRun& run = *SBK_GameRun::Instance();
    TouchFinish();
    // Stops at the first total that is not zero, so the counter must receive all 8 at once; one
    // climbing item by item would be read too early.
    ASSERT_TRUE(StepUntil([&] { return run.goldPlusGemsCounter->Value() != 0; }, 600));
    EXPECT_EQ(run.goldCounter->Value(), 5);
    EXPECT_EQ(run.gemCounter->Value(), 3);
    EXPECT_EQ(run.goldPlusGemsCounter->Value(), 8);
    for (const auto& item : HeadCar().Load())
        EXPECT_FALSE(item->graphic->Object().ActiveSelf()) << "each item aboard is shown as its dropped copy";
}

TEST_F(SabrikFinish, TheCameraShakesWithSpeedWhilePlayedAndStopsAtTheFinish) {
    auto& shake = *engine::World::FindObjectOfType<SBK_CameraNoiseFromVehicleSpeed>();
    PointerDown({270, 300});
    Step(90);
    // Speed and amplitude are read with no step between them, so both belong to the same moment.
    const float speed = shake.vehicleController->ForwardSpeed();
    ASSERT_GT(speed, 1);
    EXPECT_FLOAT_EQ(shake.noise->AmplitudeGain(), shake.initialAmplitude * shake.speedToStrength.Convert(speed));
    // The equality above would also hold with both sides at zero, so the shake is checked to be
    // there at all.
    EXPECT_GT(shake.noise->AmplitudeGain(), 0);
    TouchFinish();
    ASSERT_TRUE(StepUntil([&] { return Game().State() == GameState::Won; }, 90));
    // The pointer is still down here, so the shake ends because of the finish and not because the
    // player let go.
    EXPECT_EQ(shake.noise->AmplitudeGain(), 0);
    PointerUp({270, 300});
}

/// Counts the times it is set going.
class CountedAction : public SBK_Actionnable {
public:
    void DoAction() override { ++actions; }
    int actions = 0;
};
REFLECT(CountedAction, SBK_Actionnable) {}

class SabrikActions : public engine::testing::EngineTest {};

TEST_F(SabrikActions, AZoneSetsItsActionnableGoingAndAWheelStartsTurning) {
    auto& zone = engine::SceneObject::Create("Zone").AddComponent<SBK_ActionTriggerZone>();
    zone.TriggerAction(); // none set: nothing to do
    auto& counted = engine::SceneObject::Create("Counted").AddComponent<CountedAction>();
    zone.actionnable = engine::Ref<SBK_Actionnable>(counted);
    zone.TriggerAction();
    EXPECT_EQ(counted.actions, 1);

    engine::SceneObject& wheel = engine::SceneObject::Create("Wheel");
    // Off until the motion is set up, so that it wakes with playing at start already disabled and
    // its turn in place.
    wheel.SetActive(false);
    auto& rotation = wheel.AddComponent<MotionRotate>();
    rotation.isPlayingAStart = false;
    rotation.motions = {{0, {0, 0, 90}, 1}};
    wheel.SetActive(true);
    zone.actionnable = engine::Ref<SBK_Actionnable>(wheel.AddComponent<RotateOnTriggerAction>());
    // The same 30 steps are run before and after the trigger, so only the trigger can account for
    // the turning.
    Step(30);
    EXPECT_EQ(wheel.GetTransform().Rotation(), engine::Quaternion::Identity()) << "still until the train passes";
    zone.TriggerAction();
    Step(30);
    EXPECT_NE(wheel.GetTransform().Rotation(), engine::Quaternion::Identity());
}

} // namespace
} // namespace octolane::testing
