#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/content/assets.h"
#include "engine/content/content.h"
#include "engine/math/vector3.h"
#include "engine/render/resources/asset_pool.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

std::vector<std::string> heard;

/// A value to animate and two methods for a clip's events to call.
class Dial : public Component {
public:
    float level = 0.0f;
    Vector3 offset;

    void Tick() { heard.push_back("tick"); }
    void Say(const std::string& text) { heard.push_back(text); }
};
REFLECT(Dial, Component) {
    FIELDS(level, offset);
    METHODS(Tick, Say);
}

/// Notes the states that its animator leaves.
class ExitListener : public StateMachineBehaviour {
public:
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int layer) override {
        heard.push_back("exit " + std::to_string(state.shortNameHash) + " on " + std::to_string(layer));
    }
};
REFLECT(ExitListener, StateMachineBehaviour) {}

class Animators : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        heard.clear();
    }
    void TearDown() override {
        // The pool frees its assets at teardown only once something has been drawn; these tests draw nothing.
        AssetPool::ReleaseAll();
        EngineTest::TearDown();
    }

    AnimationClip& MakeClip(std::string_view name, float length, WrapMode wrap = WrapMode::Once) {
        AnimationClip& clip = AnimationClip::Create(name);
        clip.SetWrapMode(wrap);
        clip.SetCurve("", "Dial", "level", Curve::Linear(0, 0, length, 1));
        return clip;
    }

    AnimatorController& SingleState(std::string_view name, AnimationClip& clip) {
        AnimatorController& controller = AnimatorController::Create();
        controller.AddLayer("Base Layer");
        controller.AddState(0, name, clip);
        return controller;
    }

    /// "Show" plays once and leaves by its exit time into "Hide", but only once the trigger "Hide" is set.
    AnimatorController& LoadingScreen() {
        AnimatorController& controller = AnimatorController::Create();
        controller.AddLayer("Base Layer");
        controller.AddParameter("Hide", AnimatorParameterType::Trigger);
        AnimatorState& show = controller.AddState(0, "Show", MakeClip("show", 0.5f));
        show.behaviours.push_back("ExitListener");
        controller.AddState(0, "Hide", MakeClip("hide", 0.5f));
        AnimatorTransition leave;
        leave.destination = "Hide";
        leave.hasExitTime = true;
        leave.exitTime = 1.0f;
        leave.conditions.push_back({AnimatorConditionMode::If, "Hide"});
        controller.FindState(0, "Show")->transitions.push_back(leave);
        return controller;
    }

    /// An object with a dial at the level and an animator of the controller.
    Animator& MakeScreen(AnimatorController& controller, float level = 0) {
        SceneObject& screen = SceneObject::Create("Screen");
        screen.AddComponent<Dial>().level = level;
        Animator& animator = screen.AddComponent<Animator>();
        animator.SetController(controller);
        return animator;
    }
};

TEST_F(Animators, AClipKeysAnInactiveChildAndCallsEveryEventInOrderAcrossABigJump) {
    AnimationClip& clip = MakeClip("spin", 1.0f, WrapMode::Loop);
    clip.SetCurve("Arm/Hand", "Dial", "offset.y", Curve::Linear(0, 0, 1, 10));
    clip.AddEvent({.time = 0.5f, .functionName = "Say", .stringParameter = "half"});
    clip.AddEvent({.time = 0.25f, .functionName = "Tick"});
    AnimatorController& controller = SingleState("Spin", clip);

    SceneObject& root = SceneObject::Create("Rig");
    root.AddComponent<Dial>();
    SceneObject& arm = SceneObject::Create("Arm", &root.GetTransform());
    SceneObject& hand = SceneObject::Create("Hand", &arm.GetTransform());
    Dial& handDial = hand.AddComponent<Dial>();
    arm.SetActive(false);
    Animator& animator = root.AddComponent<Animator>();
    animator.SetController(controller);

    animator.Update(2.6f);
    EXPECT_EQ(heard, (std::vector<std::string>{"tick", "half", "tick", "half", "tick", "half"}));
    EXPECT_NEAR(handDial.offset.y, 6.0f, 1e-4f);
    EXPECT_FALSE(hand.ActiveInHierarchy());
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.6f, 1e-5f);
}

TEST_F(Animators, TheClipPlayerCallsEventsUnderItsOwnWrapMode) {
    AnimationClip& clip = MakeClip("Wave", 0.5f);
    clip.AddEvent({.time = 0.25f, .functionName = "Tick"});
    SceneObject& figure = SceneObject::Create("Figure");
    figure.AddComponent<Dial>();
    Animation& player = figure.AddComponent<Animation>();
    player.AddClip(clip);
    player.GetState("Wave")->wrapMode = WrapMode::Loop;
    player.Play("Wave");
    player.Advance(1.3f);
    EXPECT_EQ(heard, (std::vector<std::string>{"tick", "tick", "tick"}));
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(Animators, AClipSwitchesAChildOnAndOffAndLeavesUnknownPathsAlone) {
    AnimationClip& clip = AnimationClip::Create("blink");
    Curve onThenOff = Curve::Linear(0, 0, 1, 0);
    onThenOff.AddKey({0.25f, 1, Mathf::Infinity, Mathf::Infinity});
    onThenOff.AddKey({0.75f, 0, Mathf::Infinity, Mathf::Infinity});
    clip.SetCurve("Light", "SceneObject", "active", onThenOff);
    clip.SetCurve("Nowhere", "Dial", "level", Curve::Constant(0, 1, 5));
    SceneObject& root = SceneObject::Create("Lamp");
    SceneObject& light = SceneObject::Create("Light", &root.GetTransform());
    light.SetActive(false);
    Animation& player = root.AddComponent<Animation>();
    player.AddClip(clip);
    player.Play("blink");
    Step(30);
    EXPECT_TRUE(light.ActiveSelf());
    Step(30);
    EXPECT_FALSE(light.ActiveSelf());
}

TEST_F(Animators, AnEventWithNoReceiverIsAnErrorThatNamesIt) {
    AnimationClip& clip = MakeClip("lonely", 1.0f);
    clip.AddEvent({.time = 0.0f, .functionName = "Nobody"});
    AnimatorController& controller = SingleState("Lonely", clip);
    SceneObject& root = SceneObject::Create("Rig");
    root.AddComponent<Dial>();
    root.AddComponent<Animator>().SetController(controller);
    ExpectError("The animation event \"Nobody\" has no receiver");
    Step();
    EXPECT_TRUE(log.Contains("\"Nobody\" has no receiver"));
}

TEST_F(Animators, ShowLeavesByExitTimeIntoHideOnlyAfterTheTrigger) {
    AnimatorController& controller = LoadingScreen();
    Animator& animator = MakeScreen(controller);
    Dial& dial = *animator.GetComponent<Dial>();
    ASSERT_TRUE(animator.IsInitialized());

    animator.Play("Show");
    Step(60); // a second: past the end of "Show", which waits for its trigger at its last pose
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Show"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Show"));
    EXPECT_FLOAT_EQ(dial.level, 1.0f);
    EXPECT_TRUE(heard.empty());

    animator.SetTrigger("Hide");
    Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hide"));
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_FALSE(animator.GetBool("Hide")); // used by the transition
    EXPECT_EQ(heard, (std::vector<std::string>{"exit " + std::to_string(Animator::StringToHash("Show")) + " on 0"}));
}

TEST_F(Animators, ATriggerSetBeforeTheExitTimeWaitsUntilTheTransitionUsesIt) {
    AnimatorController& controller = LoadingScreen();
    Animator& animator = MakeScreen(controller);

    animator.SetTrigger("Hide");
    Step(20); // a third of a second into the half second of "Show"
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Show"));
    EXPECT_TRUE(animator.GetBool("Hide"));
    Step(20);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hide"));
    EXPECT_FALSE(animator.GetBool("Hide"));

    animator.Play("Show");
    animator.SetTrigger("Hide");
    animator.ResetTrigger("Hide");
    Step(60);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Show"));
}

TEST_F(Animators, ATransitionWithADurationBlendsAndReportsItself) {
    AnimatorController& controller = LoadingScreen();
    AnimatorTransition& leave = controller.FindState(0, "Show")->transitions.front();
    leave.duration = 0.25f;
    controller.FindState(0, "Hide")->motion->SetCurve("", "Dial", "level", Curve::Constant(0, 0.5f, 3));
    Animator& animator = MakeScreen(controller);
    Dial& dial = *animator.GetComponent<Dial>();
    animator.SetTrigger("Hide");

    animator.Update(0.5f);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Show"));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Hide"));
    animator.Update(0.125f); // halfway: Show holds 1, Hide gives 3
    EXPECT_NEAR(dial.level, 2.0f, 1e-4f);
    animator.Update(0.125f);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hide"));
    EXPECT_FLOAT_EQ(dial.level, 3.0f);
}

TEST_F(Animators, ALaterLayerBlendsOverTheBaseByItsWeight) {
    AnimationClip& base = AnimationClip::Create("base");
    base.SetCurve("", "Dial", "level", Curve::Constant(0, 1, 2));
    AnimationClip& over = AnimationClip::Create("over");
    over.SetCurve("", "Dial", "level", Curve::Constant(0, 1, 4));
    AnimatorController& controller = SingleState("Base", base);
    controller.AddLayer("Upper").defaultWeight = 0.5f;
    controller.AddState(1, "Over", over);
    Animator& animator = MakeScreen(controller);
    Dial& dial = *animator.GetComponent<Dial>();

    animator.Update(0.1f);
    EXPECT_FLOAT_EQ(dial.level, 3.0f);
    animator.SetLayerWeight(1, 1.0f);
    animator.Update(0.1f);
    EXPECT_FLOAT_EQ(dial.level, 4.0f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(1).IsName("Upper.Over"));
}

TEST_F(Animators, PlayAtANormalisedTimeThenStepByHandAndWriteTheDefaultsBack) {
    AnimatorController& controller = LoadingScreen();
    Animator& animator = MakeScreen(controller, -5);
    Dial& dial = *animator.GetComponent<Dial>();
    animator.SetSpeed(0);

    animator.Play(Animator::StringToHash("Hide"), 0, 0.5f);
    animator.Update(0.0001f);
    AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Hide"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FLOAT_EQ(dial.level, 0.5f);
    ASSERT_EQ(animator.GetCurrentAnimatorClipInfo(0).size(), 1u);
    EXPECT_EQ(animator.GetCurrentAnimatorClipInfo(0)[0].clip->Name(), "hide");

    animator.WriteDefaultValues();
    EXPECT_FLOAT_EQ(dial.level, -5.0f);
}

TEST_F(Animators, MissingStatesAndParametersAreWarnedAboutAndChangeNothing) {
    AnimatorController& controller = LoadingScreen();
    Animator& animator = MakeScreen(controller);
    animator.Play("Nowhere");
    animator.SetFloat("Hide", 1); // a trigger, not a float
    animator.SetBool("Absent", true);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Show"));
    EXPECT_FALSE(animator.GetBool("Hide"));
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 3u);
    EXPECT_TRUE(log.Contains("no state \"Nowhere\""));
    EXPECT_TRUE(log.Contains("no float parameter \"Hide\""));
    EXPECT_TRUE(log.Contains("no bool parameter \"Absent\""));
}

TEST_F(Animators, AControllerLoadsFromAContentFile) {
    std::filesystem::create_directories(dataFolder / "common" / "animators");
    std::ofstream(dataFolder / "common" / "animators" / "loading.yaml") << R"(class: AnimatorController
parameters:
  - {name: Hide, type: Trigger}
layers:
  - name: Base Layer
    states:
      - name: Show
        behaviours: [ExitListener]
        transitions:
          - {destination: Hide, hasExitTime: true, exitTime: 1, conditions: [{mode: If, parameter: Hide}]}
      - name: Hide
)";
    Content::SetRoot(dataFolder);
    Ref<AnimatorController> controller = Assets::Load<AnimatorController>("animators/loading");
    ASSERT_TRUE(controller);
    Animator& animator = MakeScreen(*controller);
    animator.SetTrigger("Hide");
    Step(61); // a state with no clip lasts a second
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hide"));
    EXPECT_EQ(heard.size(), 1u);
}

TEST(AnimatorHash, IsNeverZeroAndTellsNamesApart) {
    EXPECT_NE(Animator::StringToHash(""), 0);
    EXPECT_NE(Animator::StringToHash("Show"), Animator::StringToHash("Hide"));
    EXPECT_EQ(Animator::StringToHash("Show"), Animator::StringToHash(std::string("Show")));
}

TEST_F(Animators, TheClipPlayerPlaysByNameAndEndsOnceClipsButNotLoops) {
    SceneObject& figure = SceneObject::Create("Figure");
    Dial& dial = figure.AddComponent<Dial>();
    Animation& player = figure.AddComponent<Animation>();
    player.AddClip(MakeClip("Crouch", 0.5f));
    player.AddClip(MakeClip("Idle", 1.0f, WrapMode::Loop));

    EXPECT_FALSE(player.Play("Jump"));
    ASSERT_TRUE(player.Play("Crouch"));
    player.GetState("Crouch")->speed = 2.0f;
    Step(6); // a tenth of a second at double speed
    EXPECT_NEAR(dial.level, 0.4f, 1e-4f);
    Step(12);
    EXPECT_FALSE(player.IsPlaying("Crouch"));
    EXPECT_FLOAT_EQ(dial.level, 1.0f);

    player.Play("Idle");
    Step(90);
    EXPECT_TRUE(player.IsPlaying("Idle"));
    EXPECT_NEAR(dial.level, 0.5f, 1e-3f);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
}

} // namespace
} // namespace engine
