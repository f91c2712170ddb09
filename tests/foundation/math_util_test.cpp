/*
 * Checks the maths helpers against small inputs whose results can be worked out by hand: easing
 * curves, motion towards a target, springs, wrapping, rounding, rotations and nearest points. The
 * plain tests hand in whatever time delta a law needs and so run without an engine. The MotionLaws
 * fixture runs a frame first, because several laws called there take their delta from it.
 * Velocities and cycle offsets are passed in and changed in place, so a case that must start from
 * rest resets them before the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "foundation/maths/float_extensions.h"
#include "foundation/maths/math_util.h"
#include "foundation/maths/quaternion_extensions.h"
#include "foundation/maths/tween_utils.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::Quaternion;
using engine::Vector3;

TEST(TweenUtils, EvaluatesTheEngineCurvesAndTreatsUnknownNumbersAsLinear) {
    EXPECT_FLOAT_EQ(TweenUtils::GetEased01Value(0.37f, EaseType::Linear), 0.37f);
    EXPECT_FLOAT_EQ(TweenUtils::GetEased01Value(0.37f, static_cast<EaseType>(40)), 0.37f);
    EXPECT_FLOAT_EQ(TweenUtils::GetEased01Value(0.5f, EaseType::QuadIn), 0.25f);
    // The fourth number is the change and not the end value. Time 1 of 2 eases to 0.25, and 10 +
    // 20 * 0.25 = 15; with 20 as the end the result would be 12.5.
    EXPECT_FLOAT_EQ(TweenUtils::GetEasedValue(EaseType::QuadIn, 1, 10, 20, 2), 15);
    // Punch leaves the start value out of the result: a start of 10 with a change of 1 gives the
    // bare curve value at 0.1.
    EXPECT_FLOAT_EQ(TweenUtils::GetEasedValue(EaseType::Punch, 0.1f, 10, 1, 1),
                    TweenUtils::GetEased01Value(0.1f, EaseType::Punch));
}

// One row for the distance law. Motion starts at 0, so the target is also the distance to cover. A
// maxDistance of -1 adds no catch-up, as the first row shows by moving 0.1 and no more.
struct DistanceCase {
    float zeroVelocityDistance, fullVelocityDistance, maxDistance, target, expected;
};

TEST(MathUtil, DistanceLawRampsCatchesUpJumpsAndRestsInItsDeadZone) {
    // In the second row, speed 1 for 0.1 s over a distance of 10 gives the factor 0.01, and the
    // lag adds (10 - 5) / 100 = 0.05. The value then moves 0.06 * 10 = 0.6.
    const DistanceCase cases[] = {
        {0, 1, -1, 10, 0.1f}, // ramp at full speed: factor 0.01
        {0, 1, 5, 10, 0.6f},  // lag beyond 5 adds (d - 5) / d² to the factor
        {0, 0, -1, 10, 10},   // no ramp: jump
        {2, 3, -1, 1, 0},     // inside the dead zone
        {0, 1, -1, 0, 0},     // no delta
    };
    for (const DistanceCase& c : cases) {
        float value = MathUtil::MoveTowardsOverTimeUsingDistance(
            0.0f, c.target, 0.1f, c.zeroVelocityDistance, c.fullVelocityDistance, EaseType::Linear, 1, c.maxDistance);
        EXPECT_NEAR(value, c.expected, 1e-5f) << c.target << " " << c.maxDistance;
    }
}

TEST(MathUtil, DistanceLawStandsStillWhenNoTimePasses) {
    // A lag of 10 is beyond the limit of 5, so the catch-up term would apply here. It must vanish
    // too when the delta is 0, or a paused object would creep forward.
    float factor = MathUtil::ComputeDeltaFactorUsingDistance(10, 0, 0, 1, EaseType::Linear, 1, 5);
    EXPECT_EQ(factor, 0);
    Vector3 moved =
        MathUtil::MoveTowardsOverTimeUsingDistance(Vector3(), Vector3(10, 0, 0), 0.0f, MotionUsingDistance(0, 1, 1, 5));
    EXPECT_EQ(moved, Vector3());
}

TEST(MathUtil, AngleLawTakesTheShorterWayAndDoesNotWrap) {
    MotionUsingDistance motion(0, 0, 1);
    // Equal ramp distances make the law jump the whole way at once. The shorter way from 350 to 10
    // is +20, and the result stays at 370 so that the angle runs on without a break.
    EXPECT_FLOAT_EQ(MathUtil::MoveAngleTowardsOverTimeUsingDistance(350, 10, 0.1f, motion), 370);
}

TEST(MathUtil, SpringAddsAnUnscaledIncrementAndNeverDampsPastZero) {
    float velocity = 0;
    // The increment of 1 is added whole, not multiplied by the 0.1 s, while the damping is: 1 * (1
    // - 1 * 0.1) = 0.9.
    MathUtil::ComputeVelocityUsingSpring(10, 0.1f, velocity, 0, 1, EaseType::QuadIn, 0, 1, 1);
    EXPECT_FLOAT_EQ(velocity, 0.9f);
    velocity = 0;
    // The last argument caps the speed after damping, which turns 0.9 into 0.5. Capping before
    // damping would leave 0.45.
    MathUtil::ComputeVelocityUsingSpring(10, 0.1f, velocity, 0, 1, EaseType::Linear, 0, 1, 1, 0.5f);
    EXPECT_FLOAT_EQ(velocity, 0.5f);
    velocity = 0;
    // At no distance the ramp stands at its lower end, so the increment is the minimum of 0.25 and
    // not 0.
    MathUtil::ComputeVelocityUsingSpring(0, 0.1f, velocity, 0, 1, EaseType::Linear, 0.25f, 1, 0);
    EXPECT_FLOAT_EQ(velocity, 0.25f); // sign(0) is +
    velocity = 2;
    // Damping of 20 over 0.1 s gives the factor 1 - 2 = -1. Unlimited, it would turn the speed of
    // 2 + 1 = 3 into -3, so the factor stops at 0.
    MathUtil::ComputeVelocityUsingSpring(10, 0.1f, velocity, 0, 1, EaseType::Linear, 0, 1, 20);
    EXPECT_FLOAT_EQ(velocity, 0);
}

TEST(MathUtil, InterpolationClampsTheInputButNotTheCurve) {
    EXPECT_FLOAT_EQ(MathUtil::Interpolate(5, 0, 10, 0, 100), 50);
    EXPECT_FLOAT_EQ(MathUtil::Interpolate(20, 0, 10, 0, 100), 100);
    // Halfway, BackOut gives 1 - 2.70158 / 8 + 1.70158 / 4 = 1.0877, so the result passes the
    // upper end of 100.
    EXPECT_NEAR(MathUtil::Interpolate(5, 0, 10, 0, 100, EaseType::BackOut), 108.77f, 0.01f);
    // EasedLerp does limit the eased factor: the same 1.0877 counts as 1 and gives 10 instead of
    // 10.877.
    EXPECT_FLOAT_EQ(MathUtil::EasedLerp(0, 10, 0.5f, EaseType::BackOut), 10);
    // The last argument lets the input leave its range: 20 is twice the span of 10, which gives
    // 200, or 100 when it is held at the end.
    EXPECT_FLOAT_EQ(RangeInterpolation(0, 10, 0, 100, EaseType::Linear, true).Convert(20), 200);
    EXPECT_FLOAT_EQ(RangeInterpolation(0, 10, 0, 100, EaseType::Linear, false).Convert(20), 100);
    // Only a linear mapping can run past its ends, so the inspector offers the choice for that one alone.
    EXPECT_TRUE(RangeInterpolation(0, 10, 0, 100, EaseType::Linear).isUnclamped_visibility());
    EXPECT_FALSE(RangeInterpolation(0, 10, 0, 100, EaseType::BackOut).isUnclamped_visibility());
}

TEST(MathUtil, CyclingIndicesAndAnglesComeIntoTheirDomains) {
    // The columns are index, wrapped index and whole cycles, with index = cycles * 3 + wrapped.
    // Cycles round down, not towards zero: -4 is -2 * 3 + 2, where plain integer division would
    // give -1.
    const int cases[][3] = {{5, 2, 1}, {-1, 2, -1}, {-3, 0, -1}, {-4, 2, -2}, {3, 0, 1}};
    for (const auto& c : cases) {
        int offset = 0;
        EXPECT_EQ(MathUtil::ClampCyclingIndex(c[0], 3, offset), c[1]) << c[0];
        EXPECT_EQ(offset, c[2]) << c[0];
    }
    // The built-in remainder of -1 by 3 is -1, which could not serve as an index. An exact
    // multiple such as -3 must give 0 and not 3.
    EXPECT_EQ(MathUtil::Modulo(-1, 3), 2);
    EXPECT_EQ(MathUtil::Modulo(-3, 3), 0);
    EXPECT_FLOAT_EQ(MathUtil::ClampAngleInDomain(370, AngleDomain::From0To360), 10);
    EXPECT_FLOAT_EQ(MathUtil::ClampAngleInDomain(-30, AngleDomain::From0To360), 330);
    EXPECT_FLOAT_EQ(MathUtil::ClampAngleInDomain(190, AngleDomain::FromMinus180To180), -170);
    EXPECT_FLOAT_EQ(MathUtil::ClampAngleInDomain(-190, AngleDomain::FromMinus180To180), 170);
    EXPECT_FLOAT_EQ(MathUtil::MaxAbsValue(-3, 3), 3);
}

TEST(MathUtil, ForcesFollowTheirModeWithTheTinyDefaultMass) {
    Vector3 velocity;
    // The omitted mass works out at 0.001, since 1 * 0.02 / 0.001 = 20. The next call adds 1 * 0.5
    // without it.
    MathUtil::AddForce(velocity, {1, 0, 0}, ForceMode::Force, 0.02f);
    EXPECT_FLOAT_EQ(velocity.x, 20);
    MathUtil::AddForce(velocity, {1, 0, 0}, ForceMode::Acceleration, 0.5f);
    EXPECT_FLOAT_EQ(velocity.x, 20.5f);
    // A mode number that matches no handled mode adds nothing, so the velocity keeps its 20.5.
    MathUtil::AddForce(velocity, {1, 0, 0}, static_cast<ForceMode>(3), 0.5f);
    EXPECT_FLOAT_EQ(velocity.x, 20.5f);
}

TEST(MathUtil, RotationLawTurnsAtMostTheStepTheShortWay) {
    Quaternion from = Quaternion::Euler(0, 350, 0);
    // The way from 350 to 30 leads through 0 and is 40 degrees long, so a step of 15 ends at 365,
    // which is 5.
    Quaternion turned = MathUtil::MoveRotationTowards(from, Quaternion::Euler(0, 30, 0), 15);
    EXPECT_NEAR(turned.EulerAngles().y, 5, 1e-3f);
    // With 10 degrees left, the step of 15 stops on the target instead of passing it.
    EXPECT_EQ(MathUtil::MoveRotationTowards(from, Quaternion::Euler(0, 0, 0), 15), Quaternion::Euler(0, 0, 0));
}

TEST(FloatExtensions, RoundsToStepsWithHalvesToEvenAndPrintsThreeDecimals) {
    // The value is divided by the step, rounded and multiplied back: 7.5 / 5 = 1.5 goes to 2 and
    // gives 10, while 2.5 below goes to 2 because halves go to the even neighbour.
    EXPECT_FLOAT_EQ(FloatExtensions::RoundTo(7.5f, 5), 10);
    EXPECT_FLOAT_EQ(FloatExtensions::RoundTo(7, 5), 5);
    EXPECT_FLOAT_EQ(FloatExtensions::RoundTo(2.5f, 1), 2);
    EXPECT_FLOAT_EQ(FloatExtensions::FloorTo(-0.5f, 1), -1);
    EXPECT_FLOAT_EQ(FloatExtensions::CeilTo(0.1f, 0.25f), 0.25f);
    EXPECT_EQ(FloatExtensions::ToStringEx(1.23456f), "1.235");
    EXPECT_EQ(FloatExtensions::ToStringEx(2), "2");
    EXPECT_EQ(FloatExtensions::ToStringEx(std::numeric_limits<float>::max()), "Max");
    EXPECT_EQ(FloatExtensions::ToStringEx(-std::numeric_limits<float>::max()), "Min");
    // The bounds may come in either order, and both ends are excluded unless the last argument is
    // true.
    EXPECT_TRUE(FloatExtensions::Between(7, 10, 5));
    EXPECT_FALSE(FloatExtensions::Between(10, 10, 5));
    EXPECT_TRUE(FloatExtensions::Between(10, 10, 5, true));
    // The smaller magnitude is taken and given the sign of the first argument. A first argument of
    // 0 counts as positive, as the next line shows.
    EXPECT_FLOAT_EQ(FloatExtensions::SignedMin(-7, 3), -3);
    EXPECT_FLOAT_EQ(FloatExtensions::SignedMax(0, 3), 3);
}

TEST(QuaternionExtensions, RotatesInWorldSpaceAfterAndInSelfSpaceBefore) {
    // The start must be turned already: from the identity both orders of multiplication would
    // agree and the test could not tell World from Self.
    Quaternion self = Quaternion::Euler(90, 0, 0);
    Quaternion yaw = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(QuaternionExtensions::Rotate(self, {0, 90, 0}, engine::Space::World), yaw * self);
    EXPECT_EQ(QuaternionExtensions::Rotate(self, {0, 90, 0}, engine::Space::Self), self * yaw);
    // The result is the turn to apply on the right: self * (Inverse(self) * yaw) = yaw.
    EXPECT_EQ(QuaternionExtensions::FromToRotation(self, yaw), Quaternion::Inverse(self) * yaw);
}

class MotionLaws : public engine::testing::EngineTest {};

TEST_F(MotionLaws, ReadTheFramesDeltaTime) {
    // This must come before the laws below, which read the delta of the current frame.
    Step(1, 10); // a frame of 0.1 s
    MotionUsingSpring spring;
    float velocity = 0;
    // The velocity is updated before it moves the value. It rises to 0.9 and then covers 0.9 * 0.1
    // = 0.09; in the other order the first frame would not move at all.
    EXPECT_FLOAT_EQ(spring.MoveTowardsOverTime(0, 10, velocity), 0.09f);
    EXPECT_FLOAT_EQ(MathUtil::MoveTowardsOverTime(0, 0, 10, 1), 1);
    EXPECT_FLOAT_EQ(MotionUsingDistance().MoveTowardsOverTime(0.0f, 10.0f), 0.1f);

    // The last argument is a time: 0.1 s out of 0.2 s is half of the quarter turn. A time of 0,
    // tried below, cannot be divided by and gives the target at once.
    Vector3 halfway = MathUtil::MoveDirectionTowardsOverTime({1, 0, 0}, {0, 0, 1}, 0.2f);
    EXPECT_NEAR(halfway.x, std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(halfway.z, std::sqrt(0.5f), 1e-5);
    EXPECT_EQ(MathUtil::MoveDirectionTowardsOverTime({1, 0, 0}, {0, 0, 1}, 0), Vector3(0, 0, 1));

    MotionUsingDistance turning(0, 1, 100); // degrees a second, at full speed beyond 1 degree
    Quaternion turned = MathUtil::MoveRotationTowardsOverTimeUsingDistance(Quaternion::Identity(),
                                                                           Quaternion::Euler(0, 90, 0), turning);
    EXPECT_NEAR(turned.EulerAngles().y, 10, 1e-3);

    // Degrees a second times the frame's 0.1 s, or times the delta given.
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(MathUtil::MoveRotationTowardsOverTime(Quaternion::Identity(), target, 100).EulerAngles().y, 10, 1e-3);
    EXPECT_NEAR(MathUtil::MoveRotationTowardsOverTime(Quaternion::Identity(), target, 100, 0.5f).EulerAngles().y, 50,
                1e-3);
    // 100 degrees a second for 2 s would be 200 degrees, so the turn ends on the target at 90.
    EXPECT_EQ(MathUtil::MoveRotationTowardsOverTime(Quaternion::Identity(), target, 100, 2), target);
}

TEST(MathUtil, FactorsNearZeroAndMagnitudeBounds) {
    EXPECT_FLOAT_EQ(MathUtil::GetAsFactor(15, 10, 20), 0.5f);
    EXPECT_TRUE(MathUtil::AlmostZero(-0.9f * MathUtil::Epsilon));
    EXPECT_FALSE(MathUtil::AlmostZero(MathUtil::Epsilon));
    EXPECT_EQ(MathUtil::ClampMagnitudeAtMin({0, 3, 0}, 5), Vector3(0, 5, 0));
    EXPECT_EQ(MathUtil::ClampMagnitudeAtMin({0, 6, 0}, 5), Vector3(0, 6, 0));
    EXPECT_EQ(MathUtil::ClampMagnitudeAtMax({0, 6, 0}, 5), Vector3(0, 5, 0));
    EXPECT_EQ(MathUtil::ClampMagnitudeAtMax({0, 3, 0}, 5), Vector3(0, 3, 0));
}

TEST(MathUtil, NearEqualityIsStrictlyBelowItsEpsilon) {
    EXPECT_TRUE(MathUtil::AlmostEqual(1, 1.5f, 0.6f));
    // 1, 1.5 and 0.5 are exact as floats, so the difference equals the epsilon and the strict
    // comparison refuses it.
    EXPECT_FALSE(MathUtil::AlmostEqual(1, 1.5f, 0.5f));
    EXPECT_TRUE(MathUtil::AlmostEqual(2, 2 + 0.5f * MathUtil::Epsilon));
    // Twice Epsilon has to survive being added to 2, where neighbouring floats lie about 2.4e-7
    // apart. A far smaller Epsilon would round away and both values would be equal.
    EXPECT_FALSE(MathUtil::AlmostEqual(2, 2 + 2 * MathUtil::Epsilon));
}

TEST(MathUtil, NearestPointsLieOnTheLineOrWithinTheSegment) {
    // The direction's length does not matter; a segment stops at its ends and one of no length is its origin.
    EXPECT_EQ(MathUtil::FindNearestPointOnInfiniteLine(Vector3(1, 0, 0), Vector3(0, 0, 5), Vector3(4, 2, -3)),
              Vector3(1, 0, -3));
    EXPECT_EQ(
        MathUtil::FindNearestPointOnInfiniteLine(engine::Vector2(0, 1), engine::Vector2(3, 0), engine::Vector2(-7, 4)),
        engine::Vector2(-7, 1));
    // Here the second argument is the far end of the segment, not a direction as above.
    EXPECT_EQ(MathUtil::FindNearestPointOnLine(Vector3(0, 0, 0), Vector3(0, 0, 2), Vector3(1, 0, 1)), Vector3(0, 0, 1));
    EXPECT_EQ(MathUtil::FindNearestPointOnLine(Vector3(0, 0, 0), Vector3(0, 0, 2), Vector3(1, 0, 9)), Vector3(0, 0, 2));
    EXPECT_EQ(MathUtil::FindNearestPointOnLine(Vector3(0, 0, 0), Vector3(0, 0, 2), Vector3(1, 0, -9)),
              Vector3(0, 0, 0));
    EXPECT_EQ(MathUtil::FindNearestPointOnLine(engine::Vector2(3, 3), engine::Vector2(3, 3), engine::Vector2(0, 0)),
              engine::Vector2(3, 3));
}

} // namespace
} // namespace octolane
