/*
 * Pins down the colour arithmetic by feeding in values whose results can be worked out by hand.
 * Conversions are checked in both directions between RGB and HSL, and the blending, complement and
 * mutation helpers are then compared with exact colours. Most of the cases need no engine; the
 * random hue case runs on the engine fixture. Hue is in degrees, while saturation, lightness and
 * alpha run from 0 to 1.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "graphics/colors/color_extensions.h"
#include "graphics/colors/color_palette.h"
#include "graphics/colors/color_util.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::Color;
using namespace ColorExtensions;

// Hue gets a looser tolerance than saturation and lightness because it spans 360 degrees and they
// span 1.
void ExpectHsl(ColorHSL actual, ColorHSL expected) {
    EXPECT_NEAR(actual.h, expected.h, 1e-3f);
    EXPECT_NEAR(actual.s, expected.s, 1e-5f);
    EXPECT_NEAR(actual.l, expected.l, 1e-5f);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST(ColorModel, RgbToHslCoversEverySectorAndGrey) {
    // For {1, 0, 0.5} red is the largest channel and the hue is 60 * (0 - 0.5) / 1 = -30, which
    // has to wrap to 330. Grey has no spread between channels, so hue and saturation must both
    // come out as 0.
    struct Case {
        Color rgb;
        ColorHSL hsl;
    } cases[] = {
        {{1, 0, 0, 0.5f}, {0, 1, 0.5f, 0.5f}}, {{0, 0, 1}, {240, 1, 0.5f, 1}}, {{0.3f, 0.3f, 0.3f}, {0, 0, 0.3f, 1}},
        {{1, 0, 0.5f}, {330, 1, 0.5f, 1}},     {{0, 1, 0}, {120, 1, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hsl.h);
        ExpectHsl(ToHsl(c.rgb), c.hsl);
        EXPECT_EQ(ToRgb(c.hsl), c.rgb) << "and back";
    }
    EXPECT_EQ(ToRgb({360, 1, 0.5f, 1}), Color(1, 0, 0)) << "360 gives the red of 0";
}

TEST(ColorModel, ComplementsAndGreyKeepWhatTheyShould) {
    EXPECT_EQ(ToComplementary({1, 0, 0}), Color(0, 1, 1));
    // 300 + 180 = 480, which must wrap to 120.
    EXPECT_NEAR(ToHsl(ToComplementary(ToRgb({300, 1, 0.5f, 1}))).h, 120, 1e-3f);
    // Lightness 0.25 becomes 1 - 0.25 = 0.75 at the same hue and saturation, which gives (1, 0.5,
    // 0.5).
    EXPECT_EQ(ToBrigthnessComplementary({0.5f, 0, 0, 0.25f}), Color(1, 0.5f, 0.5f, 0.25f));
    // The grey level is the HSL lightness, (1 + 0) / 2 = 0.5; a plain mean of the channels would
    // give a third.
    EXPECT_EQ(ToGrey({1, 0, 0, 0.25f}), Color(0.5f, 0.5f, 0.5f, 0.25f));
    EXPECT_EQ(Inverse({0.25f, 0.5f, 1, 0.2f}), Color(0.75f, 0.5f, 0, 1)) << "alpha becomes 1, not 1 - a";
    EXPECT_EQ(Multiply({0.5f, 1, 0.25f, 0.5f}, {0.5f, 0.5f, 4, 0.5f}), Color(0.25f, 0.5f, 1, 0.25f)) << "alpha too";
}

TEST(ColorModel, BlendsFollowTheirOwnRules) {
    Color a{1, 0, 0, 0.25f};
    Color b{0, 0, 1, 0.75f};
    EXPECT_EQ(GetRGBABlendByAlpha(a, b, 0.9f), Color(0.25f, 0, 0.75f, 1)) << "weighted by alpha; the factor is unused";
    EXPECT_EQ(GetRGBABlendByFactor(a, b, 2), b) << "clamped";
    EXPECT_EQ(GetRGBBlendByFactor(a, b, 0.5f), Color(0.5f, 0, 0.5f, 1));
    // Red is 1 + 2 * (0 - 1) = -1 and alpha is 0.25 + 2 * 0.5 = 1.25.
    EXPECT_EQ(ColorExtensions::Lerp(a, b, 2), Color(-1, 0, 2, 1.25f)) << "not clamped";
    EXPECT_EQ(Darker({1, 0.5f, 0, 0.5f}, 0.5f), Color(0.5f, 0.25f, 0, 0.5f));
    EXPECT_EQ(Lighter({1, 0.5f, 0, 0.5f}, 0.5f), Color(1, 0.75f, 0.5f, 0.5f));
    // From 350 to 10 is 20 degrees forward through 0, so halfway is 360, reported as 0.
    EXPECT_FLOAT_EQ(ColorHSL::LerpHue(350, 10, 0.5f), 0) << "along the shorter arc";
    EXPECT_FLOAT_EQ(ColorHSL(350, 0, 0, 0).GetBlend({30, 1, 1, 1}, 0.5f).h, 10);
}

TEST(ColorModel, SimilarityIncludesItsBound) {
    // Red and green each differ by exactly 0.25, a value floats hold without rounding, so the
    // bound itself is tested.
    EXPECT_TRUE(IsSimilarTo({0.5f, 0.5f, 0.5f, 1}, {0.75f, 0.25f, 0.5f, 1}, 0.25f));
    EXPECT_FALSE(IsSimilarTo({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.5f}, 0.25f)) << "alpha counts";
}

TEST(ColorModel, MutationStaysOnTheCircle) {
    Color teal{0.2f, 0.6f, 0.5f, 0.3f};
    EXPECT_EQ(Mutate(teal, 0), teal);
    // Mutation is random, so many draws are checked against the range instead of one against a
    // value.
    for (int i = 0; i < 200; ++i) {
        ColorHSL hsl = ToHsl(teal);
        hsl.Mutate(0.5f, 1, 1);
        ASSERT_GE(hsl.h, 0);
        ASSERT_LT(hsl.h, 360);
        ASSERT_GE(hsl.s, 0);
        ASSERT_LE(hsl.l, 1);
        EXPECT_FLOAT_EQ(Mutate(teal, 0.5f).a, 0.3f);
    }
}

TEST(ColorUtil, ReadsBytesAndBothHexadecimalOrders) {
    EXPECT_EQ(ColorUtil::FromHexa("#FF8000"), Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(ColorUtil::FromHexa("80ff0000"), Color(1, 0, 0, 128 / 255.0f)) << "alpha first";
    EXPECT_EQ(ColorUtil::FromHexa("##00FF00"), Color(0, 1, 0, 1));
    EXPECT_EQ(ColorUtil::FromHexa("FF00FF00junk"), Color(0, 1, 0, 1)) << "past the eighth digit is ignored";
    EXPECT_THROW(ColorUtil::FromHexa("#FFF"), std::invalid_argument);
    EXPECT_THROW(ColorUtil::FromHexa("GG0000"), std::invalid_argument);
    // The cast is needed because 0x80FF0040 is larger than the greatest int.
    EXPECT_EQ(ColorUtil::FromRgba(static_cast<int>(0x80FF0040u)), Color(128 / 255.0f, 1, 0, 64 / 255.0f))
        << "red from the highest byte, alpha from the lowest";
    EXPECT_EQ(ColorUtil::FromGray(51), Color(0.2f, 0.2f, 0.2f, 1));
    EXPECT_EQ(ColorUtil::FromHSL(240, 1, 0.5f, 0.5f), Color(0, 0, 1, 0.5f));
    EXPECT_EQ(ColorUtil::FromColor(Color(0.2f, 0.4f, 0.6f, 1), 0.25f), Color(0.2f, 0.4f, 0.6f, 0.25f));
}

class RandomColours : public engine::testing::EngineTest {};

TEST_F(RandomColours, ARandomHueKeepsItsSaturationLightnessAndAlpha) {
    for (int draw = 0; draw < 20; ++draw) {
        // Full saturation at half lightness keeps the hue recoverable; a grey would read back as
        // hue 0 whatever was drawn.
        ColorHSL hsl = ToHsl(ColorUtil::GetRandomHueColor(1, 0.5f, 0.75f));
        EXPECT_NEAR(hsl.s, 1, 1e-4f);
        EXPECT_NEAR(hsl.l, 0.5f, 1e-4f);
        EXPECT_FLOAT_EQ(hsl.a, 0.75f);
        EXPECT_GE(hsl.h, 0);
        EXPECT_LT(hsl.h, 360);
    }
}

TEST(ColorPalette, KeepsTheLowerAndCapitalisedNamesApart) {
    using namespace ColorPalette;
    EXPECT_EQ(transparent, Color(1, 1, 1, 0));
    EXPECT_EQ(gray, Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Gray, ColorUtil::FromHexa("A9A9A9"));
    // CSS has these two the other way round, with its gray darker than its darkgray, so values
    // can't be carried over by name.
    EXPECT_GT(Gray.r, DarkGray.r);
    EXPECT_EQ(redRuby, ColorUtil::FromRgb(0xE0, 0x11, 0x5F));
    EXPECT_EQ(CornflowerBlue, ColorUtil::FromHexa("6495ED"));
}

} // namespace
} // namespace octolane
