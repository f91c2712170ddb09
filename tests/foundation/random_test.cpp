/*
 * Checks the random sources and the ranges built on them, above all which bounds can be drawn and
 * when a draw is consumed. Integer ranges include their upper bound, while float ranges without a
 * step exclude it. Tests that compare sequences use generators with fixed seeds; the others draw
 * often enough that a missing value is practically impossible.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <stdexcept>
#include <vector>

#include "foundation/random/enum_utils.h"
#include "foundation/random/random_sources.h"
#include "foundation/random/value_ranges.h"
#include "foundation/vectors/axes.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

class RandomSources : public engine::testing::EngineTest {};

TEST_F(RandomSources, IntegerDrawsIncludeTheUpperBoundEvenAtTheLargestInteger) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(RandomInt::Range(0, 1));
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    EXPECT_EQ(RandomInt::Range(5, 5), 5);
    // Including the upper bound by drawing below max + 1 would overflow an int here, so the
    // largest integer needs its own care.
    EXPECT_EQ(RandomInt::Range(INT_MAX, INT_MAX), INT_MAX);
    int high = RandomInt::Range(INT_MAX - 1, INT_MAX);
    EXPECT_GE(high, INT_MAX - 1);
    EXPECT_EQ(RandomInt::Range(4, 3), 4); // min = max + 1 gives min
    EXPECT_THROW(RandomInt::Range(5, 3), std::out_of_range);
}

TEST_F(RandomSources, EqualBoundsConsumeNoDraw) {
    // Both generators start from the same seed. If either equal range took a number from a, the
    // next values of a and b would differ.
    RandomGenerator a(7), b(7);
    EXPECT_EQ(IntRange(3, 3).GetRandomValue(&a), 3);
    EXPECT_FLOAT_EQ(FloatRange(2.5f, 2.5f).GetValue(&a), 2.5f);
    EXPECT_EQ(a.Next(), b.Next());
}

TEST_F(RandomSources, SteppedDrawsLandOnMultiplesAboveMin) {
    RandomGenerator random(3);
    std::set<float> seen;
    // Steps of 2.5 from 0 to 10 give five values, with both ends among them.
    for (int i = 0; i < 300; ++i)
        seen.insert(FloatRange(0, 10, 2.5f).GetValue(&random));
    EXPECT_EQ(seen, (std::set<float>{0, 2.5f, 5, 7.5f, 10}));
    for (int i = 0; i < 100; ++i) {
        float value = FloatRange(0, 10).GetValue(&random);
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 10);
    }
}

TEST_F(RandomSources, SeedingRepeatsFloatsOnlyAndValueDrawsAfreshOnEachRead) {
    RandomFloat::SetRandomSeed(42);
    float first = RandomFloat::Range(0, 1);
    int integer = RandomInt::Range(0, 1000000);
    RandomFloat::SetRandomSeed(42);
    EXPECT_EQ(RandomFloat::Range(0, 1), first);
    EXPECT_NE(RandomInt::Range(0, 1000000), integer); // the integer source kept its own sequence
    FloatRange range(0, 1000);
    // The two reads differ because each one draws again. Code that needs one value twice must keep
    // a copy.
    EXPECT_NE(range.Value(), range.Value());
    EXPECT_TRUE(FloatRange(0, 0).IsZero());
    EXPECT_FALSE(IntRange(0, 1).IsZero());
    EXPECT_EQ(IntRange(3, 7).Range(), 4);
    EXPECT_FLOAT_EQ(FloatRange(3, 7).GetRange(), 4);
}

TEST_F(RandomSources, ProbabilitiesOfZeroAndOneAreCertain) {
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(RandomBool::Next(0.0));
        EXPECT_TRUE(RandomBool::Next(1.0));
    }
    EXPECT_NEAR(RandomFloat::onUnitCircle().Magnitude(), 1, 1e-5f);
}

TEST_F(RandomSources, RandomEnumValuesAreDeclaredMembers) {
    std::set<SpacePlane> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(EnumUtils::GetRandomEnumValue<SpacePlane>());
    // Comparing whole sets shows both that each member turns up and that no undeclared number
    // does.
    EXPECT_EQ(seen, (std::set<SpacePlane>{SpacePlane::ForwardXY, SpacePlane::RightZY, SpacePlane::TopXZ}));
}

} // namespace
} // namespace octolane
