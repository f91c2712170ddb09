/*
 * Builds animator controllers in code and checks the helpers around them: state queries, exit
 * listeners, playing on start, writing defaults back, and the walk/run driver. The fixture puts a
 * controller on an inactive object, so a test can add and set up further components before it
 * activates the object and lets time pass. Clips drive a float on Gate, which makes animation
 * visible as a plain number, and Gate also records state exits in a list shared by the tests. The
 * walk/run tests reuse the fixture but move a separate avatar object and read the animator's
 * parameters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "tween/animation/animator_components.h"
#include "tween/animation/animator_extensions.h"
#include "tween/animation/avatar_animator_walk_run.h"

namespace octolane {
namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::SceneObject;

// Global because Gate is created by the engine and has no link to the fixture; SetUp empties it so
// that exits from one test do not reach the next.
std::vector<int> exits;

/// A value for clips to drive, which also hears state exits.
class Gate : public engine::Component, public IAnimationStateListener {
public:
    void OnStateExit(int stateHash) override { exits.push_back(stateHash); }
    float level = 0.0f;
};
REFLECT(Gate, engine::Component) { FIELDS(level); }

class AnimatorSupport : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        exits.clear();
    }

    engine::AnimationClip& Clip(std::string_view name, float length) {
        assets.push_back(std::make_unique<engine::AnimationClip>());
        auto& clip = static_cast<engine::AnimationClip&>(*assets.back());
        clip.SetName(name);
        // The curve runs from 1 at time 0 to 2 at the clip's end, so a playing clip is told apart
        // from Gate's own default of 0.
        clip.SetCurve("", "Gate", "level", engine::Curve::Linear(0, 1, length, 2));
        return clip;
    }

    /// "Show" blends over `blend` seconds into "Hide" once the trigger "Hide" is set; "Show" reports its exit.
    AnimatorController& ShowAndHide(float blend) {
        assets.push_back(std::make_unique<AnimatorController>());
        auto& controller = static_cast<AnimatorController&>(*assets.back());
        controller.AddLayer("Base Layer");
        controller.AddParameter("Hide", engine::AnimatorParameterType::Trigger);
        // This behaviour is what passes the state's exit on to an IAnimationStateListener on the
        // animator's object. "Hide" has none, so leaving it would record nothing.
        controller.AddState(0, "Show", Clip("show", 0.5f)).behaviours.push_back("ListenAnimationState");
        controller.AddState(0, "Hide", Clip("hide", 0.5f));
        engine::AnimatorTransition leave;
        leave.destination = "Hide";
        leave.duration = blend;
        leave.conditions.push_back({engine::AnimatorConditionMode::If, "Hide"});
        controller.FindState(0, "Show")->transitions.push_back(leave);
        return controller;
    }

    // Returns with the object still inactive and kept in `holder`; the caller must activate it
    // before the animator can play. Without the Gate the object has no exit listener and the clips
    // have nothing to drive.
    Animator& Animated(AnimatorController& controller, bool withGate = true) {
        SceneObject& object = SceneObject::Create("Screen");
        object.SetActive(false);
        if (withGate) object.AddComponent<Gate>();
        Animator& animator = object.AddComponent<Animator>();
        animator.SetController(controller);
        holder = object;
        return animator;
    }

    static int Hash(std::string_view name) { return Animator::StringToHash(name); }

    engine::Ref<SceneObject> holder;
    // Owns the clips and controllers for the length of a test. Each is held by pointer, so
    // references handed out earlier stay valid when the vector grows.
    std::vector<std::unique_ptr<engine::EngineObject>> assets;
};

TEST_F(AnimatorSupport, StateQueriesAnswerOnlyForAnEnabledInitialisedAnimator) {
    Animator& animator = Animated(ShowAndHide(0.25f));
    holder->SetActive(true);
    Step();
    // Hash 0 names no particular state: it is answered with true here while "Show" plays.
    EXPECT_TRUE(AnimatorExtensions::IsPlaying(animator, 0));
    EXPECT_TRUE(AnimatorExtensions::IsPlaying(animator, "Show"));
    EXPECT_FALSE(AnimatorExtensions::IsPlaying(animator, "Hide"));
    EXPECT_TRUE(AnimatorExtensions::IsPlayingUnsafe(animator));

    animator.SetEnabled(false);
    // Once the animator is disabled even hash 0 gets false, as does the state that was playing a
    // moment ago.
    for (int hash : {0, Hash("Show"), Hash("Hide")})
        EXPECT_FALSE(AnimatorExtensions::IsPlaying(animator, hash));
    EXPECT_FALSE(AnimatorExtensions::IsPlayingUnsafe(animator));
}

TEST_F(AnimatorSupport, NotInTransitionIsFalseWhileBlendingOutOfAStateAndIntoTheNext) {
    Animator& animator = Animated(ShowAndHide(0.5f));
    holder->SetActive(true);
    // A short update first settles the animator in "Show", so that the trigger starts a blend out
    // of a state already playing.
    animator.Update(0.01f);
    EXPECT_TRUE(AnimatorExtensions::IsPlayingAndNotInTransition(animator, Hash("Show")));
    animator.SetTrigger("Hide");
    // 0.1 s into a blend of 0.5 s both states take part, and neither counts as playing outside a
    // transition.
    animator.Update(0.1f);
    EXPECT_FALSE(AnimatorExtensions::IsPlayingAndNotInTransition(animator, Hash("Show")));
    EXPECT_FALSE(AnimatorExtensions::IsPlayingAndNotInTransition(animator, Hash("Hide")));
    // The blend has now had 0.6 s in total, more than its 0.5 s, so "Hide" stands alone and "Show"
    // has reported its exit once.
    animator.Update(0.5f);
    EXPECT_TRUE(AnimatorExtensions::IsPlayingAndNotInTransition(animator, Hash("Hide")));
    EXPECT_EQ(exits, std::vector<int>{Hash("Show")}) << "the listener heard the exit";
}

TEST_F(AnimatorSupport, AnExitWithoutAListenerIsWarnedAbout) {
    // With no Gate on the object, the exit from "Show" finds no listener and the warning names the
    // object, "Screen".
    Animator& animator = Animated(ShowAndHide(0.0f), false);
    holder->SetActive(true);
    animator.SetTrigger("Hide");
    animator.Update(0.1f);
    animator.Update(0.1f);
    EXPECT_TRUE(log.Contains("There is no IAnimationStateListener on Screen"));
}

TEST_F(AnimatorSupport, PlayOnStartPlaysTheStateAndSetsTheTriggerInOneFrame) {
    Animator& animator = Animated(ShowAndHide(0.0f));
    auto& starter = holder->AddComponent<PlayAnimationOnStart>();
    // Both names are set while the object is inactive, so they are in place when the component
    // starts.
    starter.stateName = "Hide";
    starter.triggerName = "Hide";
    holder->SetActive(true);
    Step();
    EXPECT_TRUE(AnimatorExtensions::IsPlaying(animator, "Hide"));

    SceneObject& idle = SceneObject::Create("Idle");
    idle.SetActive(false);
    idle.AddComponent<PlayAnimationOnStart>().playAtStart = false;
    idle.SetActive(true);
    Step(); // no animator, but not asked to play: nothing is logged

    // This one keeps the default playAtStart, and the missing animator is reported as an error
    // during the step that follows.
    SceneObject::Create("Bare").AddComponent<PlayAnimationOnStart>();
    ExpectError("No Animator found.");
    Step();
}

TEST_F(AnimatorSupport, DisablingWritesTheAnimatorsDefaultsBack) {
    Animator& animator = Animated(ShowAndHide(0.0f));
    holder->AddComponent<Animator_WriteDefaultValuesOnDisable>();
    holder->SetActive(true);
    Gate& gate = *holder->GetComponent<Gate>();
    // Half of the 0.5 s clip takes the level to about 1.5, clearly away from the default that must
    // come back.
    animator.Update(0.25f);
    EXPECT_GT(gate.level, 1.0f);
    // Deactivating the object disables its components, and that alone must restore the value: no
    // further update runs before the check.
    holder->SetActive(false);
    EXPECT_EQ(gate.level, 0.0f);
}

class WalkRun : public AnimatorSupport {
protected:
    void SetUp() override {
        AnimatorSupport::SetUp();
        assets.push_back(std::make_unique<AnimatorController>());
        auto& controller = static_cast<AnimatorController&>(*assets.back());
        controller.AddLayer("Base Layer");
        controller.AddParameter("IsMoving", engine::AnimatorParameterType::Bool);
        controller.AddParameter("WalkSpeed", engine::AnimatorParameterType::Float);
        controller.AddState(0, "Idle", Clip("idle", 1.0f));
        animator = &Animated(controller);
        avatar = &SceneObject::Create("Avatar").GetTransform();
        driver = &holder->AddComponent<AvatarAnimator_WalkRun>();
        // The driver gets its animator and avatar before the object is activated, so its first
        // update already has both. The avatar is a separate object, not a child of the animator's.
        driver->animator = *animator;
        driver->avatarTransform = *avatar;
        holder->SetActive(true);
        Step();
    }

    // One move is followed by one step, so each call gives the driver a single displacement to
    // turn into a speed.
    void MoveBy(engine::Vector3 offset) {
        avatar->SetPosition(avatar->Position() + offset);
        Step();
    }

    Animator* animator = nullptr;
    engine::Transform* avatar = nullptr;
    AvatarAnimator_WalkRun* driver = nullptr;
};

TEST_F(WalkRun, TheSpeedIsSmoothedOverThreeUpdatesAndHeldWhenTheAvatarStops) {
    // The values fit 0.4 of the raw speed plus 0.4 of the last result plus 0.2 of the one before:
    // 0.2, then 0.2 + 0.08 = 0.28, then 0.2 + 0.112 + 0.04 = 0.352.
    const float expected[] = {0.2f, 0.28f, 0.352f}; // raw speed 0.5 at 0.03 units an update
    for (float speed : expected) {
        MoveBy({0.03f, 0, 0});
        EXPECT_TRUE(animator->GetBool("IsMoving"));
        EXPECT_NEAR(animator->GetFloat("WalkSpeed"), speed, 1e-5f);
    }
    // A step without a move clears IsMoving but leaves WalkSpeed at its last value instead of
    // letting it fall to 0.
    Step();
    EXPECT_FALSE(animator->GetBool("IsMoving"));
    EXPECT_NEAR(animator->GetFloat("WalkSpeed"), 0.352f, 1e-5f);
}

TEST_F(WalkRun, VerticalMotionDoesNotCountAndATeleportReadsAsTopSpeedUnlessReset) {
    MoveBy({0, 5, 0});
    EXPECT_FALSE(animator->GetBool("IsMoving"));
    MoveBy({40, 0, 0});
    EXPECT_NEAR(animator->GetFloat("WalkSpeed"), 0.4f, 1e-5f) << "a raw speed of 1, smoothed";

    avatar->SetPosition({-100, 0, 0});
    // The reset has to come after the jump: it takes the new position as the previous one, so the
    // next step sees no displacement.
    driver->ResetPreviousPosition();
    Step();
    EXPECT_FALSE(animator->GetBool("IsMoving"));
}

} // namespace
} // namespace octolane
