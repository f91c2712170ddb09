/*
 * These tests start each movement, scale or rotation recipe on the fixture's one object, step time
 * in exact quarter seconds and read the transform back between steps. Timing matters: a value
 * checked before the first step shows what starting writes by itself, and one checked later shows
 * the blend or the end state. Several tests also restart, cut short or outlast a run to pin down
 * what it leaves behind.
 */
#include <gtest/gtest.h>

#include "tween/recipes/object_scaling.h"
#include "tween/recipes/rotate_tweens.h"
#include "tween/recipes/scale_tweens.h"
#include "tween/recipes/translate_tweens.h"
#include "tween/tween_fixture.h"

namespace octolane {
namespace {

using engine::Vector3;

class TransformRecipes : public testing::TweenTest {
protected:
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
    Vector3 Local() { return GetTransform().LocalPosition(); }
};

// Even with a duration of zero the start returns a real handle that runs until the next step, so a
// caller can wait on it like on another tween.
TEST_F(TransformRecipes, AMoveOfNoDurationIsAFreshTimerThatMovesNothing) {
    TranslateTweenParameters move;
    move.duration = 0;
    engine::TweenHandle tween = move.CreateAndStartTween(GetTransform());
    EXPECT_NE(tween, engine::TweenEngine::EmptyTween());
    EXPECT_TRUE(tween.IsRunning());
    Quarters(1);
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_EQ(Local(), Vector3::Zero());
}

// The position is changed before the restart, yet the object lands on {4, 0, 0}: the first run
// keeps the end it was started with. The second run then begins there, so half a second later y is
// halfway from 0 to 4.
TEST_F(TransformRecipes, ARestartWithCompleteOnStopFirstLandsTheMoveOnItsEnd) {
    TranslateTween move;
    move.duration = 1;
    move.position = {4, 0, 0};
    move.completeOnStop = true;
    move.Start(GetTransform());
    Quarters(1);
    move.position = {4, 4, 0};
    move.Start(GetTransform());
    ExpectNear(Local(), {4, 0, 0});
    Quarters(2);
    ExpectNear(Local(), {4, 2, 0});
}

// Each leg lasts 0.5 s, so three quarters is one leg out plus half of the leg back, at y 0.5. A
// restart that took this spot as its base would end at y 0.5 instead of 0.
TEST_F(TransformRecipes, ABounceRestartedOnItsWayBackEndsWhereTheFirstBegan) {
    TranslateBounceTween bounce;
    bounce.bounceIn.duration = bounce.bounceOut.duration = 0.5f;
    bounce.bounceIn.ease = bounce.bounceOut.ease = EaseType::Linear;
    GetTransform().SetLocalPosition({1, 0, 0});
    bounce.Start(*object, GetTransform());
    Quarters(3); // out, then halfway back
    ExpectNear(Local(), {1, 0.5f, 0});
    bounce.Start(*object, GetTransform());
    Quarters(6);
    ExpectNear(Local(), {1, 0, 0});
    EXPECT_FALSE(bounce.IsRunning());
}

TEST_F(TransformRecipes, AJumpScalesItsHeightAndIsPutBackWhenCutShort) {
    BounceTween jump;
    jump.jumpEase = EaseType::Linear;
    jump.Start(GetTransform(), 0.5f);
    Quarters(1);
    ExpectNear(Local(), {0, 12.5f, 0});
    // Destroying puts the object back at once, before another step, and the two steps after it
    // show that no late write moves it again.
    jump.Destroy();
    EXPECT_EQ(Local(), Vector3::Zero());
    Quarters(2);
    EXPECT_EQ(Local(), Vector3::Zero());
}

// The strength multiplies the factor: 2 * 0.5 = 1, and a relative scale by 1 leaves {1, 2, 3}
// alone. In the second half the target would be 2 * 4 = 8, but a zero duration writes nothing.
TEST_F(TransformRecipes, ARelativeScaleTimesItsFactorAndNoDurationChangeNothing) {
    GetTransform().SetLocalScale({1, 2, 3});
    ScaleTween scale;
    scale.isRelative = true;
    scale.scaleTo = 2;
    scale.Start(GetTransform(), 0.5f);
    Quarters(2);
    EXPECT_EQ(GetTransform().LocalScale(), Vector3(1, 2, 3));

    scale.duration = 0;
    scale.isRelative = false;
    scale.Start(GetTransform(), 4.0f);
    Quarters(2);
    EXPECT_EQ(GetTransform().LocalScale(), Vector3(1, 2, 3));
}

TEST_F(TransformRecipes, AnInAndOutScalePeaksAtItsFactorWithTheStrengthClamped) {
    ScaleInOutTween pulse;
    pulse.scaleFactor = 1.5f;
    pulse.scaleInDuration = 0.25f;
    pulse.scaleOutDuration = 0.25f;
    // A strength of 2 counts as 1, so the peak stays at 1.5 and does not go beyond it.
    pulse.Start(GetTransform(), 2.0f);
    Quarters(1);
    ExpectNear(GetTransform().LocalScale(), {1.5f, 1.5f, 1.5f});
    Quarters(1);
    ExpectNear(GetTransform().LocalScale(), Vector3::One());
}

TEST_F(TransformRecipes, ARangeScaleMakesTheScaleUniformAtOnce) {
    GetTransform().SetLocalScale({1, 2, 3});
    ScaleRangeTweenParameters scale;
    scale.to = FloatRange(3);
    scale.CreateAndStartTween(GetTransform());
    // No step has run yet, so the start itself replaces {1, 2, 3} and the per-axis proportions are
    // lost.
    EXPECT_EQ(GetTransform().LocalScale(), Vector3::One());
    Quarters(1);
    EXPECT_EQ(GetTransform().LocalScale(), Vector3(3, 3, 3));
}

// The angles are blended as plain numbers: halfway from 350 to 10 is (350 + 10) / 2 = 180. The
// shortest way round would pass through 0 instead.
TEST_F(TransformRecipes, ARotationRecordBlendsEulerAnglesWithoutWrapping) {
    RotateTween turn;
    turn.direction = TweenDirection::FromTo;
    turn.from = {0, 0, 350};
    turn.to = {0, 0, 10};
    turn.duration = 1;
    turn.space = engine::Space::Self;
    turn.Start(GetTransform());
    Quarters(2);
    EXPECT_NEAR(GetTransform().LocalEulerAngles().z, 180.0f, 0.01f) << "back through 180";
}

TEST_F(TransformRecipes, ScaleInActivatesAndGrowsFromNothingAndScaleOutEndsInactive) {
    GetTransform().SetLocalScale({2, 2, 2});
    object->SetActive(false);
    GameObjectExtensions::ScaleIn(*object, 0.5f);
    EXPECT_TRUE(object->ActiveSelf());
    // The scale held before the call, {2, 2, 2}, becomes the end of the growth, so it has to be
    // read before zero is written over it.
    EXPECT_EQ(GetTransform().LocalScale(), Vector3::Zero());
    Quarters(1);
    EXPECT_EQ(GetTransform().LocalScale(), Vector3::One());
    Quarters(1);
    EXPECT_EQ(GetTransform().LocalScale(), Vector3(2, 2, 2));

    GameObjectExtensions::ScaleOut(*object, 0.25f);
    Quarters(2);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(TransformRecipes, APerAxisScaleForgetsItsChainWhenDone) {
    NonUniformScaleTween scale;
    scale.scaleTo = {1, 2, 3};
    scale.Start(*object, GetTransform(), 2.0f);
    EXPECT_TRUE(scale.IsRunning());
    Quarters(2);
    EXPECT_EQ(GetTransform().LocalScale(), Vector3(2, 4, 6));
    // The strength scales each axis, {1, 2, 3} * 2 = {2, 4, 6}. Once finished, the record's handle
    // is empty, not merely stopped.
    EXPECT_TRUE(scale.tween.IsEmpty());
}

} // namespace
} // namespace octolane
