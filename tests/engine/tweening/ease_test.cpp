/*
 * Checks the easing curves at their ends, at known points inside and outside their range.
 * `Evaluate01` takes a time from 0 to 1 and gives the share of the way covered; `Evaluate` takes
 * time, start, change and duration and builds the value from that share. Punch is the exception
 * throughout: it swings out and returns to 0, and its result leaves the start out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/curve.h"
#include "engine/tweening/ease.h"

namespace engine {
namespace {

constexpr EaseType AllEases[] = {
    EaseType::Linear,     EaseType::SineIn,     EaseType::SineOut,    EaseType::SineInOut,  EaseType::QuadIn,
    EaseType::QuadOut,    EaseType::QuadInOut,  EaseType::CubicIn,    EaseType::CubicOut,   EaseType::CubicInOut,
    EaseType::QuartIn,    EaseType::QuartOut,   EaseType::QuartInOut, EaseType::QuintIn,    EaseType::QuintOut,
    EaseType::QuintInOut, EaseType::ExpoIn,     EaseType::ExpoOut,    EaseType::ExpoInOut,  EaseType::CircIn,
    EaseType::CircOut,    EaseType::CircInOut,  EaseType::ElasticIn,  EaseType::ElasticOut, EaseType::ElasticInOut,
    EaseType::Punch,      EaseType::BackIn,     EaseType::BackOut,    EaseType::BackInOut,  EaseType::BounceIn,
    EaseType::BounceOut,  EaseType::BounceInOut};

TEST(Ease, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOneButPunchReturnsToZero) {
    // An ease added to the enumeration but not to this list stops the build here, as long as
    // `EaseTypeCount` counts it.
    static_assert(std::size(AllEases) == EaseTypeCount);
    for (EaseType ease : AllEases) {
        int number = static_cast<int>(ease);
        EXPECT_EQ(Ease::Evaluate01(0.0f, ease), 0.0f) << number;
        // Compared exactly, since a tween should land on its end value and not beside it.
        EXPECT_EQ(Ease::Evaluate01(1.0f, ease), ease == EaseType::Punch ? 0.0f : 1.0f) << number;
        // Time equals duration, so the result is the start 5 plus the whole change of 3.
        if (ease != EaseType::Punch) EXPECT_EQ(Ease::Evaluate(ease, 2.0f, 5.0f, 3.0f, 2.0f), 8.0f) << number;
    }
}

TEST(Ease, KnownValuesInside) {
    struct Known {
        EaseType ease;
        float at;
        float value;
        float tolerance;
    };
    // The values follow from the formulas: QuadIn is 0.5 squared, CubicOut is 1 - 0.5 cubed, and
    // ExpoIn is 2 to the power -5. The last entry shows that ExpoOut comes only to 1 - 1/1024 just
    // before its end and jumps to 1 there.
    const Known known[] = {
        {EaseType::QuadIn, 0.5f, 0.25f, 0},
        {EaseType::CubicOut, 0.5f, 0.875f, 0},
        {EaseType::ExpoIn, 0.5f, 0.03125f, 0},
        {EaseType::BackIn, 0.5f, -0.0876975f, 1e-6f},
        {EaseType::BackIn, 0.25f, -0.0641365f, 1e-6f},
        {EaseType::BackOut, 0.5f, 1.0876975f, 1e-6f},
        {EaseType::BounceOut, 0.5f, 0.765625f, 1e-6f},
        {EaseType::SineIn, 0.5f, 1.0f - std::sqrt(0.5f), 1e-6f},
        {EaseType::CircOut, 0.5f, std::sqrt(0.75f), 1e-6f},
        {EaseType::ElasticOut, 0.1f, 1.25f, 1e-6f},
        {EaseType::Punch, 0.1f, 0.4330127f, 1e-6f},
        {EaseType::Punch, 0.75f, 0.0f, 1e-6f},
        {EaseType::ExpoOut, std::nextafter(1.0f, 0.0f), 1.0f - 1.0f / 1024.0f, 1e-6f},
    };
    for (const Known& k : known)
        EXPECT_NEAR(Ease::Evaluate01(k.at, k.ease), k.value, k.tolerance) << static_cast<int>(k.ease) << " at " << k.at;

    // Each of these joins its two halves at the middle, so half the time is half the way.
    for (EaseType ease :
         {EaseType::SineInOut, EaseType::QuadInOut, EaseType::CubicInOut, EaseType::QuartInOut, EaseType::QuintInOut,
          EaseType::ExpoInOut, EaseType::CircInOut, EaseType::ElasticInOut, EaseType::BackInOut, EaseType::BounceInOut})
        EXPECT_NEAR(Ease::Evaluate01(0.5f, ease), 0.5f, 1e-6f) << static_cast<int>(ease);
}

TEST(Ease, UnknownNumbersAreLinearAndNothingIsClamped) {
    for (int number : {0, 40, -1})
        EXPECT_EQ(Ease::Evaluate01(0.37f, static_cast<EaseType>(number)), 0.37f) << number;
    // Linear again: half of the change of 20, added to 10.
    EXPECT_EQ(Ease::Evaluate(static_cast<EaseType>(99), 1, 10, 20, 2), 20.0f);
    EXPECT_EQ(Ease::Evaluate01(2.0f, EaseType::QuadIn), 4.0f);
    // The curve takes the square root of 1 - 1.5 squared, which is negative; keeping time within
    // range is up to the caller.
    EXPECT_TRUE(std::isnan(Ease::Evaluate01(2.5f, EaseType::CircOut)));
}

TEST(Ease, FourArgumentFormAddsTheStartExceptForPunch) {
    // Half the time gives a quarter of 20, added to 10.
    EXPECT_EQ(Ease::Evaluate(EaseType::QuadIn, 1, 10, 20, 2), 15.0f);
    EXPECT_EQ(Ease::Evaluate(EaseType::Linear, 1, 10, 20, 2), 20.0f);
    EXPECT_EQ(Ease::Evaluate(EaseType::Punch, 0.1f, 10, 1, 1), Ease::Evaluate01(0.1f, EaseType::Punch));
    EXPECT_EQ(Ease::FunctionOf(EaseType::BounceOut)(1, 10, 20, 2), Ease::Evaluate(EaseType::BounceOut, 1, 10, 20, 2));
    EXPECT_EQ(Ease::FunctionOf(static_cast<EaseType>(77))(1, 10, 20, 2), 20.0f);
}

TEST(Ease, AKeyedCurveServesAsAnEase) {
    Curve curve = Curve::Linear(0, 0, 1, 2);
    // Time 1 of 4 reads the curve at 0.25, where a line from 0 to 2 stands at 0.5.
    EXPECT_FLOAT_EQ(Ease::EvaluateCurve(curve, 1, 10, 5, 4), 10 + 5 * 0.5f);
}

} // namespace
} // namespace engine
