/*
 * Drives the tween engine through whole frames and checks the values tweens write, their states
 * and their handlers. The fixture gives each test a fresh object and a float, and `ValueTo` makes
 * a config that reads and writes that float. Time moves in quarter seconds, so where a linear
 * tween stands after some frames can be worked out by hand. Handles stay readable after a tween
 * has ended, which is how the tests see its final state. Tweens that run side by side get
 * variables of their own, as they would overwrite each other's value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tweening/color_tweens.h"
#include "engine/tweening/transform_shortcuts.h"
#include "engine/tweening/tween_engine.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A component with a reflected float and vector for the field kinds.
class Gauge : public Component {
public:
    float level = 0.0f;
    Vector3 offset;
};
// Tweens find these fields by their names as strings, so renaming a member here breaks the field
// test at run time, not at compile time.
REFLECT(Gauge, Component) { FIELDS(level, offset); }

/// A component with a colour of its own, which it shows to tweens.
class Tinted : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }

    Color color{1, 0.5f, 0.25f, 1};
};
REFLECT(Tinted, Component) {}

/// A component with colours by name, as a material has.
class Palette : public Component {
public:
    // Knows a single name; for another one it returns a default colour, and the setter ignores it.
    Color GetColor(std::string_view name) const { return name == "_Emission" ? emission : Color(); }
    void SetColor(std::string_view name, Color value) {
        if (name == "_Emission") emission = value;
    }

    Color emission{0, 0, 0, 1};
};
REFLECT(Palette, Component) {}

// The comma expression runs both registrations while globals are initialised, before the tests;
// the constant itself is just a means to that.
const bool coloursRegistered = (TweenColors::Register(&Tinted::GetColor, &Tinted::SetColor),
                                TweenColors::RegisterNamed(&Palette::GetColor, &Palette::SetColor), true);

constexpr double QuarterSeconds = 4; // frames a second that make each frame exactly 0.25 s

class Tweens : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = SceneObject::Create("Target");
    }

    /// A config that tweens `value` to the end.
    TweenConfig ValueTo(float end) {
        // The getter and setter capture the fixture, so the tween reads its start from `value`
        // when it begins, not when the config is made.
        return std::move(TweenConfig().FloatFunc([this](float v) { value = v; }, [this] { return value; }, end));
    }

    // A quarter is exact in binary, so frame times add up without rounding and a tween ends on the
    // very frame expected.
    void Quarters(int count) { Step(count, QuarterSeconds); }

    Transform& GetTransform() { return object->GetTransform(); }

    // A `Ref` reads as empty once its object is destroyed, which the scene load test relies on.
    Ref<SceneObject> object;
    float value = 0.0f;
};

TEST_F(Tweens, AToTweenReadsItsStartAfterItsDelayAndLandsOnTheEnd) {
    object->SetActive(false); // inactive targets are tweened too
    TweenHandle tween = TweenEngine::To(*object, 1.0f, TweenConfig().Position({10, 0, 0}).SetDelay(0.5f));
    EXPECT_FLOAT_EQ(tween.Delay(), 0.5f);
    Quarters(1);
    GetTransform().SetPosition({6, 0, 0}); // moved during the delay: the tween starts from here
    Quarters(2);
    EXPECT_NEAR(GetTransform().Position().x, 7.0f, 1e-4f); // 0.25 s of play from 6 to 10
    // Brings the time to 1.5 s, the delay of 0.5 plus the duration of 1, so the end must be hit
    // exactly.
    Quarters(3);
    EXPECT_EQ(GetTransform().Position(), Vector3(10, 0, 0));
    EXPECT_EQ(tween.State(), TweenState::Complete);
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(Tweens, AFromTweenShowsItsValueAtOnceAndEndsAtThePresentOne) {
    GetTransform().SetLocalScale({2, 2, 2});
    // The delay holds back the movement but not the first value: the scale is 0 at once.
    TweenEngine::From(*object, 0.5f, TweenConfig().Scale(0.0f).SetDelay(0.25f));
    EXPECT_EQ(GetTransform().LocalScale(), Vector3(0, 0, 0));
    Quarters(2);
    // After 0.5 s, half of it delay, the tween is halfway from 0 to 2.
    EXPECT_NEAR(GetTransform().LocalScale().x, 1.0f, 1e-4f);
    Quarters(1);
    EXPECT_EQ(GetTransform().LocalScale(), Vector3(2, 2, 2));
}

TEST_F(Tweens, ATweenWhoseTargetDiesEndsSilently) {
    bool completed = false;
    TweenHandle tween = TweenEngine::To(
        *object, 1.0f, TweenConfig().LocalPosition({1, 0, 0}).SetOnComplete([&](const auto&) { completed = true; }));
    Quarters(1);
    Destroy(*object);
    // Two more seconds, well past the duration, so a tween still alive would have called its
    // handler.
    Quarters(8);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_EQ(tween.State(), TweenState::Destroyed);
    EXPECT_EQ(tween.Target(), nullptr);

    // An owner holds a tween the same way, also one without a target.
    SceneObject& owner = SceneObject::Create("Owner");
    TweenHandle owned = TweenEngine::Untargeted(1.0f, ValueTo(1).SetOnComplete([&](const auto&) { completed = true; }));
    owned.SetOwner(owner);
    Quarters(1);
    DestroyImmediate(owner);
    Quarters(4);
    EXPECT_FALSE(completed);
    EXPECT_EQ(owned.State(), TweenState::Destroyed);
    // One quarter was played before the owner went, and the value stays where that left it.
    EXPECT_NEAR(value, 0.25f, 1e-4f);
}

TEST_F(Tweens, ATweenIsCountedUntilItEndsAndNoHandleHoldsIt) {
    EXPECT_EQ(TweenEngine::LiveCount(), 0u);
    {
        TweenHandle held = TweenEngine::To(*object, 0.25f, ValueTo(1));
        TweenEngine::To(*object, 0.25f, TweenConfig().LocalPosition({1, 0, 0}));
        SceneObject& doomed = SceneObject::Create("Doomed");
        TweenEngine::To(doomed, 1.0f, TweenConfig().LocalPosition({1, 0, 0}));
        EXPECT_EQ(TweenEngine::LiveCount(), 3u);
        Destroy(doomed);
        Quarters(4);
        EXPECT_EQ(held.State(), TweenState::Complete);
        // The two tweens without a handle are gone, one completed and one ended with its target.
        // The completed one that `held` refers to counts until the handle leaves its scope.
        EXPECT_EQ(TweenEngine::LiveCount(), 1u);
    }
    EXPECT_EQ(TweenEngine::LiveCount(), 0u);
}

TEST_F(Tweens, RelativeTweensMoveByTheGivenAmount) {
    GetTransform().SetPosition({1, 2, 3});
    // The second argument makes the vector an amount to add: x goes from 1 to 2, not to 1.
    TweenEngine::To(*object, 0.25f, TweenConfig().Position({1, 0, 0}, true));
    Quarters(1);
    EXPECT_EQ(GetTransform().Position(), Vector3(2, 2, 3));

    TweenEngine::From(*object, 0.5f, TweenConfig().Position({0, 4, 0}, true));
    EXPECT_EQ(GetTransform().Position(), Vector3(2, 6, 3)); // from present plus the amount...
    Quarters(2);
    EXPECT_EQ(GetTransform().Position(), Vector3(2, 2, 3)); // ...back to the present
}

TEST_F(Tweens, ZeroDurationsAndEmptyChainsCompleteAtTheNextUpdateExactlyOnTheEnd) {
    value = 0.1f;
    TweenHandle instant = TweenEngine::To(*object, 0.0f, ValueTo(0.3f));
    TweenChain empty;
    TweenEngine::Register(empty);
    EXPECT_TRUE(instant.IsRunning());
    EXPECT_TRUE(empty.IsRunning());
    Time::SetScale(0); // not even a stopped clock holds them back
    Step();
    Time::SetScale(1);
    // Compared exactly: the end itself must arrive, as 0.1 plus a rounded difference might miss
    // it.
    EXPECT_EQ(value, 0.3f);
    EXPECT_EQ(instant.State(), TweenState::Complete);
    EXPECT_EQ(empty.State(), TweenState::Complete);
}

TEST_F(Tweens, AChainRunsItsPartsInTurnAndEachToTweenStartsWhereThePreviousEnded) {
    std::vector<std::string> events;
    TweenChain chain;
    // The first tween fills 0 to 0.5 s, the pause lasts to 0.75, and the second tween ends at
    // 1.25. The second takes its start when its turn comes, so it runs from 10 to 0 although
    // `value` is 0 while the chain is built.
    chain.Append(TweenEngine::To(*object, 0.5f, ValueTo(10)))
        .AppendDelay(0.25f)
        .Append(TweenEngine::To(*object, 0.5f, ValueTo(0)))
        .InsertAction(0.5f, [&] { events.push_back("between"); });
    chain.SetOnComplete([&](const TweenHandle&) { events.push_back("done"); });
    EXPECT_TRUE(TweenEngine::TweensOf(*object).empty()); // they left the engine's own list
    EXPECT_NEAR(chain.Duration(), 1.25f, 1e-6f);
    TweenEngine::Register(chain);

    Quarters(1);
    EXPECT_NEAR(value, 5, 1e-4f);
    // At 0.75 s the first tween has ended and the action at 0.5 has run once, during the pause.
    Quarters(2);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(events, std::vector<std::string>{"between"});
    Quarters(1);
    EXPECT_NEAR(value, 5, 1e-4f);
    Quarters(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"between", "done"}));
}

TEST_F(Tweens, ALoopingChainReplaysItsTweensAndActions) {
    int actions = 0;
    TweenChain chain;
    chain.Append(TweenEngine::To(*object, 0.5f, ValueTo(4)))
        .Append(TweenEngine::To(*object, 0.5f, ValueTo(2)))
        .InsertAction(0, [&] { ++actions; });
    chain.SetLoops(2);
    TweenEngine::Register(chain);
    // At 0.75 s the second tween is halfway from 4 to 2.
    Quarters(3);
    EXPECT_NEAR(value, 3, 1e-4f);
    Quarters(2);
    EXPECT_NEAR(value, 2, 1e-4f); // the second pass starts from the first start again: 0 + 0.25 s of 0..4
    // The action at time 0 runs once in each of the two passes.
    EXPECT_EQ(actions, 2);

    TweenChain yoyo;
    yoyo.Append(TweenEngine::To(*object, 0.5f, ValueTo(8))).Append(TweenEngine::To(*object, 0.5f, ValueTo(6)));
    yoyo.SetLoops(2, TweenLoopType::PingPong);
    Quarters(4); // the first chain ends on 2
    // Registered only after the first chain is done, because both write `value` and this one must
    // take the 2 it left as its start.
    TweenEngine::Register(yoyo);
    // The way out is 2 to 8 to 6 in 1 s; 0.25 s later the chain is halfway from 6 back to 8.
    Quarters(5);
    EXPECT_NEAR(value, 7, 1e-4f); // 0.25 s back into the second tween
    Quarters(3);
    EXPECT_EQ(value, 2); // back to where the first tween started
}

TEST_F(Tweens, AFlowRunsItsTweensSideBySideFromTheirInsertTimes) {
    float other = 0;
    TweenFlow flow;
    flow.Add(0.0f, TweenEngine::To(*object, 1.0f, ValueTo(4)))
        .Add(0.5f, TweenEngine::To(*object, 0.5f,
                                   TweenConfig().FloatFunc([&](float v) { other = v; }, [&] { return other; }, 2)));
    TweenEngine::Register(flow);
    Quarters(3);
    EXPECT_NEAR(value, 3, 1e-4f);
    // Starting at 0.5 s, this tween has played 0.25 of its 0.5 s and is halfway to 2.
    EXPECT_NEAR(other, 1, 1e-4f);
    Quarters(1);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(other, 2);
    EXPECT_EQ(flow.State(), TweenState::Complete);
}

TEST_F(Tweens, LoopsRestartAndPingPongRunsEverySecondIterationBackwards) {
    float looped = 0;
    TweenHandle restart = TweenEngine::To(
        *object, 0.5f, TweenConfig().FloatFunc([&](float v) { looped = v; }, [&] { return looped; }, 1).SetLoops(2));
    TweenHandle yoyo = TweenEngine::To(*object, 0.5f, ValueTo(1).SetLoops(2, TweenLoopType::PingPong));
    EXPECT_EQ(restart.TotalDuration(), 1.0);
    // At 0.75 s both are halfway through their second iteration, one going up again from 0 and the
    // other coming down from 1.
    Quarters(3);
    EXPECT_NEAR(looped, 0.5f, 1e-4f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    Quarters(1);
    EXPECT_EQ(looped, 1);
    EXPECT_EQ(value, 0); // back where it began
    EXPECT_FALSE(yoyo.IsRunning());

    TweenHandle endless = TweenEngine::To(*object, 0.5f, ValueTo(1).SetLoops(-1, TweenLoopType::PingPong));
    // 10.25 s are 20 whole iterations and half of another. Twenty is even, so the tween is running
    // forwards again and stands at 0.5.
    Quarters(41);
    EXPECT_TRUE(endless.IsRunning());
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_TRUE(std::isinf(endless.TotalDuration()));
}

TEST_F(Tweens, ATimeScaleOfZeroStopsScaledClocksButNotTheIndependentOne) {
    float unscaled = 0;
    TweenEngine::To(*object, 1.0f, ValueTo(1));
    TweenEngine::To(*object, 1.0f,
                    TweenConfig()
                        .FloatFunc([&](float v) { unscaled = v; }, [&] { return unscaled; }, 1)
                        .SetUpdateType(TweenUpdateType::TimeScaleIndependentUpdate));
    Time::SetScale(0);
    // Scaled time stands still for these two frames, while the independent clock takes their full
    // 0.5 s.
    Quarters(2);
    EXPECT_EQ(value, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    Time::SetScale(1);
    // The scaled tween has now played this one frame and nothing of the stopped time.
    Quarters(1);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
}

TEST_F(Tweens, TheOtherClocksAdvanceInTheirPhases) {
    float late = 0;
    float stepped = 0;
    TweenEngine::To(*object, 1.0f,
                    TweenConfig()
                        .FloatFunc([&](float v) { late = v; }, [&] { return late; }, 1)
                        .SetUpdateType(TweenUpdateType::LateUpdate));
    TweenEngine::To(*object, 1.0f,
                    TweenConfig()
                        .FloatFunc([&](float v) { stepped = v; }, [&] { return stepped; }, 1)
                        .SetUpdateType(TweenUpdateType::FixedUpdate));
    Quarters(2);
    EXPECT_NEAR(late, 0.5f, 1e-4f);
    // One step is 0.02 of this one-second tween, so being a step off is allowed, with a little for
    // rounding.
    EXPECT_NEAR(stepped, 0.5f, 0.021f); // whole physics steps of 0.02 s
}

TEST_F(Tweens, TweensStartedDuringAPassRunFromTheNext) {
    float second = 0;
    TweenHandle follower;
    TweenEngine::To(*object, 0.25f, ValueTo(1).SetOnComplete([&](const TweenHandle&) {
        follower = TweenEngine::To(*object, 0.25f,
                                   TweenConfig().FloatFunc([&](float v) { second = v; }, [&] { return second; }, 1));
    }));
    Quarters(1);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(follower.IsRunning());
    // The handler ran within the pass, and the tween it started must not have been advanced by
    // that same pass.
    EXPECT_EQ(second, 0);
    Quarters(1);
    EXPECT_EQ(second, 1);
}

TEST_F(Tweens, HandlesPauseCompleteAndDestroy) {
    int completions = 0;
    // Adds 10 where the replacement adds 1, so a call of the wrong handler would show in the
    // total.
    TweenHandle tween =
        TweenEngine::To(*object, 1.0f, ValueTo(1).SetOnComplete([&](const auto&) { completions += 10; }));
    tween.SetOnComplete([&](const auto&) { ++completions; }); // replaces the first
    Quarters(1);
    tween.Pause();
    Quarters(2);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    // A paused tween still counts as running; it just doesn't advance.
    EXPECT_TRUE(tween.IsRunning());
    tween.Play();
    // Goes to the end value at once, without waiting for an update.
    tween.Complete();
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completions, 0);

    TweenHandle other = TweenEngine::To(*object, 1.0f, ValueTo(0).SetOnComplete([&](const auto&) { ++completions; }));
    other.CompleteAndDestroy();
    EXPECT_EQ(value, 0);
    EXPECT_EQ(other.State(), TweenState::Destroyed);

    TweenHandle variable = TweenEngine::To(*object, 1.0f, ValueTo(5));
    TweenHandle kept = variable;
    // Empties the variable it is given, while the copy in `kept` still refers to the tween and
    // shows how it ended.
    TweenEngine::Destroy(variable);
    EXPECT_TRUE(variable.IsEmpty());
    EXPECT_EQ(kept.State(), TweenState::Destroyed);
    Quarters(4);
    // The tween to 5 was destroyed before its first update, so a second of frames leaves the value
    // alone.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completions, 1); // Complete alone calls no handler; CompleteAndDestroy does
}

TEST_F(Tweens, ATweenWhoseSetterThrowsIsLoggedAndDestroyedWhileTheOthersGoOn) {
    Ref<SceneObject> gone = SceneObject::Create("Gone");
    // The setter uses `gone`, which is destroyed below before the first update, and that use
    // throws.
    TweenHandle failing = TweenEngine::To(
        *object, 1.0f, TweenConfig().FloatFunc([&](float) { gone->SetActive(true); }, [] { return 0.0f; }, 1));
    TweenEngine::To(*object, 1.0f, ValueTo(1));
    DestroyImmediate(*gone);
    ExpectError("A tween failed and was destroyed");
    Quarters(2);
    EXPECT_EQ(failing.State(), TweenState::Destroyed);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(Tweens, TheSharedEmptyTweenIsCompleteAndIgnoresEverything) {
    TweenHandle empty = TweenEngine::EmptyTween();
    // The empty tween is shared by whoever asks for it, so a setting that stuck would reach them
    // too; the loop count below is still 1.
    empty.SetLoops(-1).SetDelay(3);
    empty.Destroy();
    TweenEngine::KillAll();
    EXPECT_EQ(empty.State(), TweenState::Complete);
    EXPECT_EQ(empty.Loops(), 1);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(TweenHandle().State(), TweenState::Complete);
    EXPECT_EQ(TweenEngine::EmptyTween(), empty);
}

TEST_F(Tweens, LookupFindsATargetsSingleTweensAndKillAllEndsThem) {
    TweenHandle first = TweenEngine::To(*object, 1.0f, ValueTo(1));
    TweenHandle second = TweenEngine::To(*object, 1.0f, TweenConfig().Scale(2.0f));
    TweenEngine::To(SceneObject::Create("Other"), 1.0f, TweenConfig().Scale(2.0f));
    // Listed in the order they were started, without the tween of the other object.
    EXPECT_EQ(TweenEngine::TweensOf(*object), (std::vector<TweenHandle>{first, second}));
    TweenEngine::KillAll();
    EXPECT_TRUE(TweenEngine::TweensOf(*object).empty());
    EXPECT_EQ(first.State(), TweenState::Destroyed);
}

TEST_F(Tweens, EndlessTweensAreRefusedByChainsAndFlows) {
    TweenHandle endless = TweenEngine::To(*object, 1.0f, ValueTo(1).SetLoops(-1));
    ExpectError("adding a Tween with infinite iterations to a TweenChain is not permitted");
    ExpectError("adding a Tween with infinite iterations to a TweenFlow is not permitted");
    TweenChain chain;
    chain.Append(endless);
    TweenFlow flow;
    flow.Add(0, endless);
    EXPECT_EQ(chain.Duration(), 0.0f);
    // A tween that a chain accepts leaves the engine's own list; the refused one is still there
    // and goes on by itself.
    EXPECT_EQ(TweenEngine::TweensOf(*object).size(), 1u);
}

TEST_F(Tweens, FieldKindsTweenReflectedFieldsByName) {
    Gauge& gauge = object->AddComponent<Gauge>();
    gauge.level = 2;
    gauge.offset = {1, 1, 1};
    // Starts at 6 at once and returns to the present 2, passing 4 halfway.
    TweenEngine::From(gauge, 0.5f, TweenConfig().FloatField("level", 6));
    // Being relative, it adds 2 to y alone: (1, 1, 1) becomes (1, 3, 1).
    TweenEngine::To(gauge, 0.5f, TweenConfig().Vector3Field("offset", {0, 2, 0}, true));
    EXPECT_EQ(gauge.level, 6);
    Quarters(1);
    EXPECT_NEAR(gauge.level, 4, 1e-4f);
    Quarters(1);
    EXPECT_EQ(gauge.level, 2);
    EXPECT_EQ(gauge.offset, Vector3(1, 3, 1));

    ExpectError("could not find field with name: missing");
    TweenEngine::To(gauge, 0.5f, TweenConfig().FloatField("missing", 1));
}

TEST_F(Tweens, RotationAndColourKindsBlendTheirValues) {
    TweenEngine::To(*object, 1.0f, TweenConfig().Rotation(Quaternion::Euler({0, 90, 0})));
    Tinted& tinted = object->AddComponent<Tinted>();
    // Given the object, the tween finds the component with a colour.
    TweenEngine::To(*object, 1.0f, TweenConfig().ColorProperty({1, 0.5f, 0.25f, 0}));
    // Delayed until the first colour tween is over, so it starts from alpha 0. At 1.5 s it has
    // played half its time, which puts red and alpha both at 0.5.
    TweenEngine::To(tinted, 1.0f, TweenConfig().ColorProperty({0, 0.5f, 0.25f, 1}).SetDelay(1));
    Quarters(2);
    EXPECT_NEAR(GetTransform().EulerAngles().y, 45, 1e-3f);
    EXPECT_EQ(tinted.color, Color(1, 0.5f, 0.25f, 0.5f));
    Quarters(4);
    EXPECT_EQ(tinted.color, Color(0.5f, 0.5f, 0.25f, 0.5f)); // from the transparent colour the first tween left
    EXPECT_EQ(GetTransform().Rotation(), Quaternion::Euler({0, 90, 0}));

    Palette& palette = SceneObject::Create("Lamp").AddComponent<Palette>();
    TweenEngine::To(palette, 0.5f, TweenConfig().NamedColor("_Emission", {1, 1, 1, 1}));
    Quarters(1);
    EXPECT_EQ(palette.emission, Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(Tweens, TransformShortcutsAndASecondRegistrationDoNotChangeTheTiming) {
    TweenHandle scale = TransformTween::ScaleFromTo(GetTransform(), 1.0f, {0, 0, 0}, {4, 4, 4});
    TweenEngine::Register(scale);
    TweenChain chain;
    chain.Append(TransformTween::PositionTo(GetTransform(), 1.0f, {8, 0, 0}));
    TweenEngine::Register(chain);
    // Were the chain taken in twice it would be advanced twice a frame, and x would be 8 at half
    // time instead of 4.
    TweenEngine::Register(chain);
    Quarters(2);
    EXPECT_NEAR(GetTransform().LocalScale().x, 2, 1e-4f);
    EXPECT_NEAR(GetTransform().Position().x, 4, 1e-4f);
}

TEST_F(Tweens, TheEngineOutlivesASceneLoadThatReplacesEverything) {
    SceneLoading::Register("Next", [](std::vector<std::unique_ptr<SceneObject>>&) {});
    // Without a target or an owner nothing in the old scene can end it, and it writes to the
    // fixture, which outlives the load.
    TweenHandle timer = TweenEngine::Untargeted(1.0f, ValueTo(1));
    SceneLoading::Load("Next");
    Quarters(2);
    EXPECT_FALSE(object);            // gone with its scene...
    EXPECT_NEAR(value, 0.5f, 1e-4f); // ...while the engine goes on
    EXPECT_TRUE(timer.IsRunning());
}

TEST_F(Tweens, AKeyedCurveEasesATween) {
    // The curve ends at 0.5, so the tween stops at 5, half of the given 10: the curve's last value
    // decides, not the end of the config.
    TweenEngine::To(*object, 1.0f, ValueTo(10).SetEaseCurve(Curve::Linear(0, 0, 1, 0.5f)));
    Quarters(2);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    Quarters(2);
    EXPECT_NEAR(value, 5, 1e-4f);
}

} // namespace
} // namespace engine
