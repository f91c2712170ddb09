/*
 * Checks the pieces that turn time into values: interpolators fed a factor by hand, and curve
 * tweens, tween variables, waits and colour records driven by stepped frames. The Waiter component
 * runs a wait as a routine and raises a flag once it goes on, which lets a test see when the wait
 * ended.
 */
#include <gtest/gtest.h>

#include "engine/tweening/tween_engine.h"
#include "tween/core/empty_timing_tween.h"
#include "tween/interpolation/interpolators.h"
#include "tween/interpolation/tween_variables.h"
#include "tween/tween_fixture.h"

namespace octolane {
namespace {

/// Waits for a tween, then notes that it went on.
class Waiter : public engine::Component {
public:
    // The handle is taken by value so that the suspended routine holds its own copy, even when the
    // caller passes a temporary.
    engine::Routine Wait(engine::TweenHandle tween) {
        co_await WaitForTween(tween);
        done = true;
    }
    bool done = false;
};
REFLECT(Waiter, engine::Component) {}

class Interpolation : public testing::TweenTest {};

// Linear at 0.3 gives 10 + 0.3 * 10 = 13, and a factor of 1.5 counts as 1 and gives 20. QuadIn
// squares 0.5 to 0.25, hence 12.5. BackOut is already past 1 at its middle, so the colour has to
// be held at its limit.
TEST_F(Interpolation, AnInterpolatorEasesUnlessLinearAndClampsItsFactor) {
    float value = 0;
    FloatInterpolator linear(10, 20, [&](float v) { value = v; }, EaseType::Linear);
    linear.Update(0.3f);
    EXPECT_FLOAT_EQ(value, 13.0f);
    linear.Update(1.5f);
    EXPECT_EQ(value, 20.0f);

    FloatInterpolator quad(10, 20, [&](float v) { value = v; }, EaseType::QuadIn);
    quad.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 12.5f);

    engine::Color color;
    ColorInterpolator(
        engine::Color(0, 0, 0, 0), engine::Color(1, 1, 1, 1), [&](engine::Color c) { color = c; }, EaseType::BackOut)
        .Update(0.5f);
    EXPECT_LE(color.r, 1.0f);
}

// The curve climbs from 0 to 4 in 2 s, so fifty frames of 0.02 s reach 2 and fifty more end on
// exactly 4. A single key has no length, wherever it lies in time: the tween ends with that key's
// value, 7.
TEST_F(Interpolation, ACurveTweenPlaysItsCurveOnThePhysicsClock) {
    AnimationCurveTween curveTween(*object, engine::Curve::Linear(0, 0, 2, 4));
    Step(50, 50); // one physics step of 0.02 s a frame
    EXPECT_NEAR(curveTween.Value(), 2.0f, 1e-3f);
    EXPECT_TRUE(curveTween.IsRunning());
    Step(50, 50);
    EXPECT_FALSE(curveTween.IsRunning());
    EXPECT_EQ(curveTween.Value(), 4.0f);

    engine::Curve single;
    single.AddKey(3, 7);
    AnimationCurveTween still(*object, single);
    Step(10);
    EXPECT_FALSE(still.IsRunning());
    EXPECT_EQ(still.Value(), 7.0f);
    EXPECT_EQ(AnimationCurveExtensions::GetCurveLength(engine::Curve()), 0.0f);
}

TEST_F(Interpolation, AFloatVariableTweensItsValueAndStopsWithItsOwner) {
    FloatTweenVariable variable;
    variable.floatTo(*object, 0.5f, 8.0f);
    Quarters(1);
    EXPECT_EQ(variable.Value, 4.0f);
    variable.tween.Pause();
    EXPECT_FALSE(variable.IsRunning()) << "paused counts as not running";
    // Resume before destroying the owner; a tween left paused would hold 4 anyway and prove
    // nothing about the owner.
    variable.tween.Play();
    DestroyImmediate(*object);
    Quarters(2);
    EXPECT_EQ(variable.Value, 4.0f);

    TweenChainVariable chain;
    EXPECT_FALSE(chain.IsRunning()) << "made, not yet registered";
    chain.tween.Append(TweenUtils::createEmptyTween(0.5f));
    engine::TweenEngine::Register(chain.tween);
    EXPECT_TRUE(chain.IsRunning());
}

// Eight quarters are eight full loops of the endless tween, so finishing a loop must not end the
// wait. Only destroying the tween does.
TEST_F(Interpolation, AWaitEndsWhenTheTweenCompletesOrIsDestroyedButNotWhilePausedOrEndless) {
    auto& waiter = object->AddComponent<Waiter>();
    engine::TweenHandle endless = TweenUtils::createEmptyTween(0.25f).SetLoops(-1);
    waiter.StartRoutine(waiter.Wait(endless));
    Quarters(8);
    EXPECT_FALSE(waiter.done);
    endless.Pause();
    Quarters(2);
    EXPECT_FALSE(waiter.done);
    endless.Destroy();
    Quarters(1);
    EXPECT_TRUE(waiter.done);

    waiter.done = false;
    waiter.StartRoutine(waiter.Wait(TweenUtils::createEmptyTween(0.5f)));
    Quarters(1);
    EXPECT_FALSE(waiter.done);
    Quarters(2);
    EXPECT_TRUE(waiter.done);
}

TEST_F(Interpolation, AColourRecordBlendsWithoutOvershoot) {
    ColorTween record;
    record.direction = TweenDirection::FromTo;
    record.from = {0, 0, 0, 1};
    record.to = {1, 0, 0, 1};
    record.ease = EaseType::BackOut;
    engine::Color color;
    // Both lambdas refer to the local colour, which must outlive the tween's last write.
    record.Start(*object, [&] { return color; }, [&](engine::Color c) { color = c; });
    for (int i = 0; i < 2; ++i) {
        Tenths(1);
        EXPECT_LE(color.r, 1.0f);
    }
    Tenths(1);
    EXPECT_EQ(color, engine::Color(1, 0, 0, 1));
}

} // namespace
} // namespace octolane
